/*
 * Finds the directory of the shared library that holds this code and loads libraries from there,
 * throwing an error with the file and the loader's reason on failure.
 */
#include "object/Installation.h"

#include <dlfcn.h>

#include "object/Dictionary.h"
#include "object/Error.h"

std::filesystem::path InstallationDirectory() {
  // Its address lies inside this library, which lets dladdr name the file.
  static const char anchor = 0;
  Dl_info info{};
  dladdr(&anchor, &info);
  return std::filesystem::path(info.dli_fname).parent_path();
}

void* ZOLLoadLibrary(const std::string& file) {
  if (void* library = dlopen((InstallationDirectory() / file).c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
  ZOLError error("System_ERR_Load", "ZOLPlatform");
  error.SetNLSDiagnosticParams({file, dlerror()});
  error.Throw();
}
