# ZOLRynOperators::ZOLRynOperators: the plug-in and what it exports to other libraries, with the platform that it is
# built against (ZOLRynOperators::ZOLPlatform), whose catalogs are installed beside it. A target that links it loads
# the plug-in when it starts, and compiles as C++20 at least.
include(${CMAKE_CURRENT_LIST_DIR}/ZOLRynOperatorsTargets.cmake)
