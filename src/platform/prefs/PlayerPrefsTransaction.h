#pragma once
#include <memory>

#include "platform/prefs/StagedStorage.h"

namespace prefs {

// Makes every PlayerPrefs read and write from its creation to Commit one all-or-none
// transaction: while it is open, PlayerPrefs serves a StagedStorage over the storage that was
// installed, which holds that storage's write lock, so reads see the pending writes and what
// is committed in the file, no other program commits in between, and nothing reaches the file
// before Commit. Going out of scope without Commit drops the writes. Main thread only, like
// PlayerPrefs.
class PlayerPrefsTransaction {
public:
    PlayerPrefsTransaction();
    ~PlayerPrefsTransaction();
    PlayerPrefsTransaction(const PlayerPrefsTransaction&) = delete;
    PlayerPrefsTransaction& operator=(const PlayerPrefsTransaction&) = delete;

    // Puts the storage back and writes what was staged, plus `extra`, as one batch. False
    // when that failed: then nothing of it was written.
    bool Commit(const Storage::Batch& extra = {});
    // False when the storage's lock could not be had: what is read inside may change under it,
    // and Commit will fail.
    bool Begun() const { return staged_->Begun(); }

private:
    void Close();

    std::shared_ptr<Storage> previous_;
    std::shared_ptr<StagedStorage> staged_;
};

}  // namespace prefs
