# The Windows program as a folder that runs where it is unpacked: the program, the Qt
# libraries and plugins it loads, the MinGW runtime, qt.conf saying where they are, and
# Qt's Chinese texts for its dialogs. `cmake --install` makes the folder; CPack packs it as
# a zip and as an installer. Included from packaging/CMakeLists.txt, before CPack.

install(TARGETS torvane-stopwatch RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# The native look of message boxes and the file dialog.
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# Qt's own translations are text, the same for every system: those of the Qt installation
# when it has them (Qt's installer does), else Debian's of the same version (package
# qt6-translations-l10n).
find_file(TORVANE_QT_TRANSLATION qtbase_zh_CN.qm
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(TORVANE_QT_TRANSLATION)
  install(FILES ${TORVANE_QT_TRANSLATION} DESTINATION translations)
else()
  message(WARNING "No qtbase_zh_CN.qm: Qt's dialogs will speak English")
endif()

# The compiler's runtime, stripped: libstdc++ alone is 23 MB with its symbols, 2 MB without.
set(TORVANE_RUNTIME_DIR ${CMAKE_BINARY_DIR}/runtime)
set(TORVANE_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The compiler does not know where ${dll} is")
  endif()
  add_custom_command(OUTPUT ${TORVANE_RUNTIME_DIR}/${dll}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${TORVANE_RUNTIME_DIR}
                     COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${TORVANE_RUNTIME_DIR}/${dll} ${found}
                     DEPENDS ${found} VERBATIM)
  list(APPEND TORVANE_RUNTIME_DLLS ${TORVANE_RUNTIME_DIR}/${dll})
endforeach()
add_custom_target(torvane_runtime ALL DEPENDS ${TORVANE_RUNTIME_DLLS})
install(FILES ${TORVANE_RUNTIME_DLLS} DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME torvane-stopwatch-${PROJECT_VERSION}-windows-x64)

# The installer: its own script (below), for one user without administrator rights into
# that user's programs folder, with a Start-menu entry and an uninstaller.
set(CPACK_PACKAGE_INSTALL_DIRECTORY TorvaneStopwatch)
set(CPACK_NSIS_DISPLAY_NAME "Torvane专业计时器秒表")
set(CPACK_NSIS_PACKAGE_NAME "Torvane专业计时器秒表")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/images/torvane-stopwatch.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/images/torvane-stopwatch.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME torvane-stopwatch.exe)
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
# The script is UTF-8, for the Chinese names of the Start-menu entries.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
