/*
 * Wraps dlopen, dlsym and dlclose around one path. SetPath unloads before it changes the path,
 * Load opens at most once, GetEntry needs an open handle, and Unload clears the handle so later
 * calls see the library as unloaded.
 */
#include "project/dynamic_library.h"

#include <dlfcn.h>
#include <filesystem>

namespace vantu {

void TDynamicLibrary::SetPath(const std::string& path) {
    Unload();
    path_ = path;
}

void TDynamicLibrary::Load() {
    if (handle_) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) throw EFileNotFoundError();
    // RTLD_NOW resolves every symbol at load time, so an unresolved one fails here as EInitError.
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        lastError_ = error ? error : "";
        throw EInitError();
    }
}

void* TDynamicLibrary::GetEntry(const std::string& name) const {
    if (!handle_) throw EDLLNotOpenError();
    return dlsym(handle_, name.c_str());
}

void TDynamicLibrary::Unload() {
    if (!handle_) return;
    dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace vantu
