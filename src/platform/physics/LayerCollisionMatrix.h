#pragma once
#include <array>
#include <cstdint>

namespace physics {

// Which object layers collide with which (all with all unless told otherwise). Symmetric.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { rows_.fill(0xffffffffu); }

    bool Collides(int a, int b) const {
        if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
        return (rows_[a] >> b) & 1u;
    }
    void Set(int a, int b, bool collide) {
        if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
        SetBit(a, b, collide);
        SetBit(b, a, collide);
    }

private:
    void SetBit(int row, int column, bool on) {
        if (on)
            rows_[row] |= 1u << column;
        else
            rows_[row] &= ~(1u << column);
    }
    std::array<uint32_t, 32> rows_;
};

}  // namespace physics
