# `cmake --install build` and `cpack --config build/CPackConfig.cmake`.

include(GNUInstallDirs)
install(TARGETS tovmarel)

if(LINUX)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES resources/tovmarel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/icon/tovmarel.svg DESTINATION ${icons}/scalable/apps)
    foreach(size 16 32)
        install(FILES resources/icon/${size}.png
            DESTINATION ${icons}/${size}x${size}/apps RENAME tovmarel.png)
    endforeach()

    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
    set(CPACK_PACKAGE_CONTACT "tovmarel maintainers")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turkish calculator for the machine shop and the classroom")
    set(CPACK_PACKAGE_DESCRIPTION "Machining times for turning, milling, drilling, grinding and shaping,
the dimensions of spur and helical gears, and twenty physics formulas.")
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION science)
    # The libraries are found by inspection. These are loaded at run time, so it would miss them.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
    include(CPack)
endif()
