// Keeps a second copy of the program off a data folder that one is using, so that neither writes
// its progress over the other's. The lock is the system's: it goes with the process that holds it,
// however that ends, and a copy that was killed never keeps the next one out.
#pragma once

#include <stdexcept>
#include <string>

namespace dralm {

class DataFolderLock {
public:
    struct Taken : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Makes the folder when it is missing, and throws Taken when another process holds it. A
    /// folder that cannot be written at all keeps nothing that a second copy could undo, so the run
    /// then goes on without the lock.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool IsHeld() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};

}  // namespace dralm
