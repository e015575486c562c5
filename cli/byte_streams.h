// SPDX-License-Identifier: MIT
#pragma once
// Where tavrisk-calc reads its bytes from and writes them to: file descriptors in
// the program, strings in the tests and fuzz targets. The CSV reader and writer see
// only these interfaces.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tavrisk::cli {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `capacity` bytes into `buffer`: whatever is there now, waiting only when
    // nothing is. 0 at the end of the input. Throws std::system_error on a read error.
    virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;

    // Whether bytes already read can be read again (a regular file can; a pipe
    // cannot): then ReadAgain gives up to `capacity` of them from `offset`, counted
    // from the first byte Read handed out. Throws std::system_error on a read error.
    virtual bool CanReadAgain() const { return false; }
    virtual std::size_t ReadAgain(std::uint64_t offset, char* buffer, std::size_t capacity);
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // All of `bytes`, or std::system_error.
    virtual void Write(std::string_view bytes) = 0;
};

// An open file descriptor (a file, a pipe, a terminal). It is not closed here.
class FileSource : public ByteSource {
public:
    // `name` is for error messages. `beforeWaiting` runs whenever the next read
    // would have to wait for a slow writer: the batch flushes its output then, so
    // that rows already computed do not sit in a buffer while the input is made.
    FileSource(int fd, std::string name, std::function<void()> beforeWaiting = {});
    std::size_t Read(char* buffer, std::size_t capacity) override;
    // A regular file is read again where it lies, without a copy.
    bool CanReadAgain() const override { return start_ >= 0; }
    std::size_t ReadAgain(std::uint64_t offset, char* buffer, std::size_t capacity) override;

private:
    int fd_;
    std::string name_;
    std::function<void()> beforeWaiting_;
    long long start_ = -1;  // the file offset of the first byte read; -1 when not a regular file
};

class FileSink : public ByteSink {
public:
    FileSink(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
    void Write(std::string_view bytes) override;

private:
    int fd_;
    std::string name_;
};

// A text in memory, handed out in pieces of at most `largestPiece` bytes so that
// tests can put every piece boundary in the middle of a field, a quote or a CRLF.
// With `readAgain` it can be read again as a regular file can, otherwise it is
// read once as a pipe is.
class StringSource : public ByteSource {
public:
    explicit StringSource(std::string_view text, std::size_t largestPiece = 65536,
                          bool readAgain = false)
        : text_(text), largestPiece_(largestPiece == 0 ? 1 : largestPiece), readAgain_(readAgain)
    {
    }
    std::size_t Read(char* buffer, std::size_t capacity) override;
    bool CanReadAgain() const override { return readAgain_; }
    std::size_t ReadAgain(std::uint64_t offset, char* buffer, std::size_t capacity) override;

private:
    std::string_view text_;
    std::size_t offset_ = 0;
    std::size_t largestPiece_;
    bool readAgain_;
};

class StringSink : public ByteSink {
public:
    void Write(std::string_view bytes) override { text.append(bytes); }
    std::string text;
};

// Collects small writes and passes them on in large ones: one system call per
// 64 KiB of output rather than one per field.
class BufferedOutput {
public:
    explicit BufferedOutput(ByteSink& sink, std::size_t capacity = 65536);
    ~BufferedOutput();  // flushes what is left, ignoring errors (call Flush to see them)
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    void Append(std::string_view bytes)
    {
        buffer_.append(bytes);
        if (buffer_.size() >= capacity_)
            Flush();
    }
    void Append(char c)
    {
        buffer_.push_back(c);
        if (buffer_.size() >= capacity_)
            Flush();
    }
    void Flush();

private:
    ByteSink& sink_;
    std::size_t capacity_;
    std::string buffer_;
};

}  // namespace tavrisk::cli
