#pragma once
#include <vector>

namespace engine {

// A list for one walk (an activation, a snapshot of the scene's roots, a contact's listeners),
// taken from and given back to a pool of spare ones, so that work done again and again allocates
// nothing once the pool is warm. Walks nest (an OnEnable that switches another object on), hence
// a pool, not one list. Main thread only, like everything that changes objects.
template <class T>
class ScratchList {
public:
    ScratchList() {
        if (auto& spare = Spare(); !spare.empty()) {
            list = std::move(spare.back());
            spare.pop_back();
        }
    }
    ~ScratchList() {
        list.clear();
        Spare().push_back(std::move(list));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T> list;

private:
    static std::vector<std::vector<T>>& Spare() {
        static std::vector<std::vector<T>> spare;
        return spare;
    }
};

}  // namespace engine
