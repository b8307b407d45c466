/*
 * Keeps the chosen index in PlayerPrefs alone, so the static CarID needs no selector instance.
 */
#include "platform/legacy/CarSelector.h"

#include "platform/prefs/PlayerPrefs.h"

namespace legacy {

void CarSelector::SelectCar(int index) { prefs::PlayerPrefs::SetInt(kCarIdKey, index); }

int CarSelector::CarID() { return prefs::PlayerPrefs::GetInt(kCarIdKey, 0); }

}  // namespace legacy
