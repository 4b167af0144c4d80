# `make package`: one Debian package of everything installed, pelladon_<version>_<arch>.deb,
# its library dependencies worked out from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelladon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The PELLADON developers")
set(CPACK_PACKAGE_CONTACT "The PELLADON developers <pelladon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plan early IRA withdrawals to lower your retirement tax")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/pelladon/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The long description under the summary line; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "PELLADON is a calculator for a retired or retiring taxpayer, single or
married filing jointly. It projects the savings and IRA balances year by year
up to age 110, with the withdrawals that meet a monthly budget, the taxable
part of Social Security, the federal income tax under the 1998 tables or 2026
federal law, and the present worth of each year's tax, added into one Total
Federal Tax. The IRA withdrawals of the years before the required withdrawals
can then be raised or lowered, or searched for with Find Minimum, to lower
that total. A chart compares the plan with no early withdrawals. Nothing is
saved and nothing goes over the network.
.
The package also holds pelladon-table, which prints the results table of a
plan as CSV.")
include(CPack)
