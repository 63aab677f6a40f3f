# The windows' texts in the shop's own language: lrelease makes the .qm catalogues from the
# .ts files (scripts/update-translations.sh refreshes those with lupdate), and they go into
# the program's resources with the user guide, so the program and the package carry them.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
set(DIALNOOK_TS_FILES
    ${CMAKE_SOURCE_DIR}/translations/dialnook_en.ts
    ${CMAKE_SOURCE_DIR}/translations/dialnook_bg.ts
    ${CMAKE_SOURCE_DIR}/translations/dialnook_ru.ts)
qt_add_lrelease(dialnook_ui TS_FILES ${DIALNOOK_TS_FILES} QM_FILES_OUTPUT_VARIABLE dialnook_qm_files)
qt_add_resources(dialnook_ui dialnook_translations PREFIX /translations
                 BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${dialnook_qm_files})
file(GLOB_RECURSE dialnook_help_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/help/*.html
     ${CMAKE_SOURCE_DIR}/translations/help/contents.txt)
qt_add_resources(dialnook_ui dialnook_help PREFIX / BASE ${CMAKE_SOURCE_DIR}/translations
                 FILES ${dialnook_help_files})
