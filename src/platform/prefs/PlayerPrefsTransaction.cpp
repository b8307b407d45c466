#include "platform/prefs/PlayerPrefsTransaction.h"

#include "platform/prefs/PlayerPrefs.h"

namespace prefs {

PlayerPrefsTransaction::PlayerPrefsTransaction()
    : previous_(PlayerPrefs::Shared()), staged_(std::make_shared<StagedStorage>(previous_)) {
    PlayerPrefs::Install(staged_);
}

PlayerPrefsTransaction::~PlayerPrefsTransaction() { Close(); }

bool PlayerPrefsTransaction::Commit(const Storage::Batch& extra) {
    Close();
    return staged_->Commit(extra);
}

void PlayerPrefsTransaction::Close() {
    // Only when ours is still the one in place: a storage installed meanwhile (a test resetting
    // its fixture) is left alone.
    if (PlayerPrefs::Shared() == staged_) PlayerPrefs::Install(previous_);
}

}  // namespace prefs
