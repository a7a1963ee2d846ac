/*
 * Serves range-checked and whole-stream reads over a source of bytes, and implements two sources,
 * a disk file and a block of memory. Both public read calls end in the stream's own ReadInto,
 * which fills what it can, moves the position on by that much and gives 0 at the end.
 */
#include "frame/files/ByteStream.h"

#include <filesystem>

namespace dralm {

int ByteStream::Read(std::span<char> buffer, int offset, int count) {
    // The sum is taken in 64 bits, so two large ints cannot overflow it. Offset 8 with count 4 on
    // a buffer of 10 gives 12 and throws.
    if (offset < 0 || count < 0 || std::int64_t{offset} + count > std::ssize(buffer)) {
        throw std::out_of_range("the range lies outside the buffer");
    }
    return ReadInto(buffer.subspan(offset, count));
}

std::string ByteStream::ReadToEnd() {
    std::string bytes;
    char block[1024];
    // A count of 0 ends the loop: 2500 bytes in a file arrive as 1024, 1024 and 452.
    while (const int count = ReadInto(block)) {
        bytes.append(block, count);
    }
    return bytes;
}

FileReadStream::FileReadStream(const std::string& path)
    : m_length(static_cast<std::int64_t>(std::filesystem::file_size(path))) {
    if (!m_file.open(path, std::ios::in | std::ios::binary)) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    }
}

void FileReadStream::SetPosition(std::int64_t position) {
    if (position < 0 || m_file.pubseekpos(position) != position) {
        throw std::out_of_range("the file has no such position");
    }
    m_position = position;
}

std::int64_t FileReadStream::Seek(std::int64_t offset, SeekOrigin origin) {
    const std::int64_t from = origin == SeekOrigin::Begin ? 0
                              : origin == SeekOrigin::End ? m_length
                                                          : m_position;
    // A sum that would overflow becomes -1, which SetPosition refuses like a place before the
    // start.
    SetPosition(offset > INT64_MAX - from ? -1 : from + offset);
    return m_position;
}

int FileReadStream::ReadInto(std::span<char> target) {
    const std::streamsize count = m_file.sgetn(target.data(), std::ssize(target));
    m_position += count;
    return static_cast<int>(count);
}

int MemoryReadStream::ReadInto(std::span<char> target) {
    const auto count = static_cast<int>(m_bytes.copy(target.data(), target.size(), m_position));
    m_position += count;
    return count;
}

}  // namespace dralm
