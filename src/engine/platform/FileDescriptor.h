#pragma once

namespace ember {

/// Closes a descriptor of the operating system when it goes out of scope.
class FileDescriptor {
public:
    /// Takes the result of open() as it is: a negative one means that nothing is open.
    explicit FileDescriptor(int number) : number(number) {}
    ~FileDescriptor();

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace ember
