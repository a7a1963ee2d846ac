#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(SeekOrigin, Begin, Current, End);

/// Thrown by an operation that a stream does not have.
struct NotImplementedError : std::logic_error {
    NotImplementedError() : std::logic_error("this stream does not implement the operation") {}
};

/// Bytes that are read in order. A stream cannot be written unless its class says so.
class ByteStream {
public:
    virtual ~ByteStream() = default;

    virtual bool CanRead() const { return true; }
    virtual bool CanSeek() const { return false; }
    virtual bool CanWrite() const { return false; }

    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t) { throw NotImplementedError(); }
    /// Gives the new position.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    /// Puts up to `count` bytes into the buffer from `offset` on. Gives their number, 0 at the end.
    int Read(std::span<char> buffer, int offset, int count);
    std::string ReadToEnd();

    virtual void Flush() { throw NotImplementedError(); }
    virtual void SetLength(std::int64_t) { throw NotImplementedError(); }
    virtual void Write(std::span<const char>, int /*offset*/, int /*count*/) {
        throw NotImplementedError();
    }

private:
    virtual int ReadInto(std::span<char> target) = 0;
};

/// A file that is open for reading.
class FileReadStream final : public ByteStream {
public:
    /// Throws std::system_error when there is no such file.
    explicit FileReadStream(const std::string& path);

    bool CanSeek() const override { return true; }
    std::int64_t Length() const override { return m_length; }
    std::int64_t Position() const override { return m_position; }
    void SetPosition(std::int64_t position) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

private:
    int ReadInto(std::span<char> target) override;

    std::int64_t m_length;
    std::int64_t m_position = 0;
    std::filebuf m_file;
};

/// Bytes in memory, which must outlive the stream.
class MemoryReadStream final : public ByteStream {
public:
    explicit MemoryReadStream(std::string_view bytes) : m_bytes(bytes) {}

    std::int64_t Length() const override { return std::ssize(m_bytes); }
    std::int64_t Position() const override { return m_position; }
    std::int64_t Seek(std::int64_t, SeekOrigin) override { throw NotImplementedError(); }

private:
    int ReadInto(std::span<char> target) override;

    std::string_view m_bytes;
    std::int64_t m_position = 0;
};

}  // namespace dralm
