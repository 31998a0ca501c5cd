#pragma once

// A stream buffer that takes `room` bytes and refuses the rest, as a full disk does.
#include <cstddef>
#include <streambuf>
#include <string>

namespace dz::device {

class FullDisk : public std::streambuf {
  public:
    explicit FullDisk(size_t room) : m_room(room) {}
    std::string taken;

  protected:
    int_type overflow(int_type ch) override {
        if (ch == traits_type::eof()) return traits_type::not_eof(ch);
        if (taken.size() >= m_room) return traits_type::eof();
        taken += static_cast<char>(ch);
        return ch;
    }

  private:
    size_t m_room;
};

}  // namespace dz::device
