#pragma once

#include <filesystem>

/// The directory of the platform's shared library. Plug-ins and message catalogs lie beside it.
std::filesystem::path InstallationDirectory();
