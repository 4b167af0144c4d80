# cmake -DMETAINFO=... -DVERSION=... -P this: the metainfo's newest release is the project's version.
file(READ "${METAINFO}" text)
if(NOT text MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO} has no release entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release of ${METAINFO} is ${CMAKE_MATCH_1}, the project's version "
                      "${VERSION}: add a release entry for ${VERSION} at the top of <releases>")
endif()
