/*
 * Keeps the consent dialog in step with two saved flags. The flags are the only state: each accept
 * method writes its own and then calls Refresh, which reads both back and sets the buttons and the
 * dialog.
 */
#include "settings/PrivacyPolicy.h"

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace {

// A flag that is not a boolean counts as not given: asking again is better than assuming consent.
bool Accepted(const std::string& key) { return PrefsStore::ReadBool(key, false); }

}  // namespace

bool PrivacyPolicy::PrivacyAccepted() { return Accepted(PrefKeys::PRIVACY_KEY); }
bool PrivacyPolicy::TermsAccepted() { return Accepted(PrefKeys::TERMSNCONDITIONS_KEY); }

void PrivacyPolicy::Start() { Refresh(); }

void PrivacyPolicy::AcceptPrivacy() {
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    Refresh();
}

void PrivacyPolicy::AcceptTerms() {
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    Refresh();
}

void PrivacyPolicy::Refresh() {
    const bool privacy = PrivacyAccepted();
    const bool terms = TermsAccepted();
    if (privacyBtn) privacyBtn->SetInteractable(!privacy);
    if (termBtn) termBtn->SetInteractable(!terms);
    // With privacy accepted and terms not, the dialog stays open with only the terms button still
    // active.
    if (privacyPolicyDialog) privacyPolicyDialog->SetActive(!(privacy && terms));
}
