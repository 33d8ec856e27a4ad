// TDynamicLibrary: a shared library loaded by path for a while and unloaded after.
#pragma once

#include <stdexcept>
#include <string>

namespace vantu {

class EDLLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EInitError : public EDLLError {
public:
    EInitError() : EDLLError("Library failed to properly initialize") {}
};
class EFileNotFoundError : public EDLLError {
public:
    EFileNotFoundError() : EDLLError("Library could not be located") {}
};
class EDLLNotOpenError : public EDLLError {
public:
    EDLLNotOpenError() : EDLLError("Library is not open") {}
};

class TDynamicLibrary {
public:
    TDynamicLibrary() = default;
    ~TDynamicLibrary() { Unload(); }
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    // Unloads a loaded library, then keeps the path.
    void SetPath(const std::string& path);
    const std::string& Path() const { return path_; }
    // Loads the library by its path (nothing when loaded): EFileNotFoundError when the
    // file is not there, EInitError when the system cannot load it.
    void Load();
    // The entry point of an exported name (nullptr when absent); EDLLNotOpenError when
    // the library is not loaded.
    void* GetEntry(const std::string& name) const;
    bool IsLoaded() const { return handle_ != nullptr; }
    void Unload();
    // The system's words on the last failure to load, for diagnostics.
    const std::string& lastError() const { return lastError_; }

private:
    std::string path_;
    void* handle_ = nullptr;
    std::string lastError_;
};

}  // namespace vantu
