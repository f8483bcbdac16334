# ZOLRynOperators::ZOLRynOperators: the plug-in and what it exports to other libraries, with the platform that it is
# built against (ZOLRynOperators::ZOLPlatform), whose catalogs are installed beside it.
include(${CMAKE_CURRENT_LIST_DIR}/ZOLRynOperatorsTargets.cmake)
