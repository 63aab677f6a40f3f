# What the Debian package installs and how CPack builds it (scripts/package.sh).
# Programs live in /usr/lib/dialnook; the launcher /usr/bin/dialnook runs the program on
# the user's shop folder (dialnook --shop DIR), which dialnook-new-shop makes.
# Packaging builds only what it installs (scripts/package.sh), not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
install(TARGETS dialnook dialnook-upgrade dialnook-service-sim RUNTIME DESTINATION lib/dialnook)
install(PROGRAMS scripts/create-database.sh DESTINATION lib/dialnook)
install(FILES scripts/firebird-lock.sh DESTINATION lib/dialnook)
# The simulator reads its rate table beside itself.
install(FILES tools/service-sim/routes.csv DESTINATION lib/dialnook)
install(FILES templates/invoice-euro.rtf templates/invoice-local.rtf templates/receipt-80mm-euro.rtf
        templates/receipt-80mm-local.rtf templates/receipt-58mm-euro.rtf templates/receipt-58mm-local.rtf app/schema.sql
        DESTINATION share/dialnook)
# The sample invoices in each language they are translated to; dialnook-new-shop picks them.
foreach(language bg ru)
  install(FILES templates/${language}/invoice-euro.rtf templates/${language}/invoice-local.rtf
          DESTINATION share/dialnook/${language})
endforeach()
install(PROGRAMS packaging/dialnook packaging/dialnook-new-shop DESTINATION bin)
install(PROGRAMS scripts/backup.sh DESTINATION bin RENAME dialnook-backup)
install(FILES packaging/dialnook.desktop DESTINATION share/applications)
install(FILES packaging/dialnook.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dialnook)
set(CPACK_PACKAGE_VENDOR "Dialnook")
set(CPACK_PACKAGE_CONTACT "Dialnook maintainers <dialnook@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Callshop counter: booths, call pricing, invoices")
set(CPACK_PACKAGE_DESCRIPTION "Front-office program for the counter PC of a callshop: starts and
stops the telephone booths, prices each call with the shop's own rates, keeps the
sessions and calls in a Firebird database and prints the customer's invoice.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Libraries the programs link come from dpkg-shlibdeps; what they load or run at run
# time is named here: the embedded engine, isql-fb and gbak, Qt's platform plugins and
# the fonts and icons the windows draw with, and the catalogue of Qt's own dialog buttons
# (the program's own catalogues are in its resources).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "firebird3.0-server-core, firebird3.0-utils, qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, coreutils")
# A message tool lets the menu's launcher say in a window that the user has no shop yet;
# lp sends a receipt to a raw CUPS queue.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "adwaita-icon-theme, zenity | kdialog | x11-utils, cups-client")
include(CPack)
