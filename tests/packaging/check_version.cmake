# cmake -DMETAINFO=... -DCHANGELOG=... -DVERSION=... -P this: the newest release entry of the
# metainfo and of the package's changelog carry the project's version.
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} has no release entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release of ${METAINFO} is ${CMAKE_MATCH_1}, the project's version "
                      "${VERSION}: add a release entry for ${VERSION} at the top of <releases>")
endif()
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^pelladon \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG} does not start with an entry: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest entry of ${CHANGELOG} is ${CMAKE_MATCH_1}, the project's version "
                      "${VERSION}: add an entry for ${VERSION} at its top")
endif()
