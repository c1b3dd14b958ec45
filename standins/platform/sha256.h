// A small SHA-256 for the stand-in's signature digests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::standin::detail {

class Sha256
{
public:
    Sha256();
    void update(const void* data, size_t size);
    std::array<uint8_t, 32> finish();

private:
    void block(const uint8_t* p);
    uint32_t h_[8];
    uint8_t buf_[64];
    size_t used_ = 0;
    uint64_t total_ = 0;
};

} // namespace platform::standin::detail
