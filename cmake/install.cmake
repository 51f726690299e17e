# What `cmake --install` puts where. The game finds its data in the folder above its executable's, so the
# executable, its data and the mods folder stay together in one folder of their own, and bin/ holds a relative
# link to it: the installed tree works from any prefix, and keeps working when it is moved.

include(GNUInstallDirs)

set(appFolder lib/tallyword)
set(docFolder ${CMAKE_INSTALL_DATADIR}/doc/tallyword)

# The mods folder ships with a note for players who make mods; the build tree gets the same folder, so the game
# run from there sees what the installed one sees.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/mods/howto.txt CONTENT "How to make a game mod: ${TALLYWORD_MOD_GUIDE_PAGE}\n")

install(TARGETS tallyword RUNTIME DESTINATION ${appFolder}/bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/data ${CMAKE_BINARY_DIR}/mods DESTINATION ${appFolder})
install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tallyword\")
    message(STATUS \"Installing: \${link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(REMOVE \"\${link}\")
    file(CREATE_LINK ../${appFolder}/bin/tallyword \"\${link}\" SYMBOLIC)
")

# The menu entry names the program by its full path, since a prefix of one's own is seldom on the menu's PATH;
# the prefix is the one given to `cmake --install`, which may differ from the configured one.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/tallyword.desktop.in @ONLY CONTENT "[Desktop Entry]
Type=Application
Name=Tallyword
Name[uk]=Числослів
Comment=Spell every number in words
Comment[uk]=Запишіть кожне число словами
Exec=\"%program%\"
Icon=tallyword
Terminal=false
Categories=Game;LogicGame;
Keywords=numbers;words;puzzle;spelling;
")
install(CODE "
    file(READ \"${CMAKE_BINARY_DIR}/tallyword.desktop.in\" entry)
    string(REPLACE %program% \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tallyword\" entry \"\${entry}\")
    set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/tallyword.desktop\")
    message(STATUS \"Installing: \${target}\")
    file(WRITE \"\${target}\" \"\${entry}\")
")
install(FILES ${CMAKE_BINARY_DIR}/data/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME tallyword.png)

# The letters and icons of the art are drawn from these typefaces at build time; their licences ask that their
# notices go wherever the glyphs go. The list of typefaces is the one the art is baked from.
file(READ ${PROJECT_SOURCE_DIR}/art/manifest.json manifest)
string(JSON fontCount LENGTH "${manifest}" fonts)
math(EXPR lastFont "${fontCount} - 1")
foreach(index RANGE ${lastFont})
    string(JSON package GET "${manifest}" fonts ${index} package)
    set(notice /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${notice})
        message(FATAL_ERROR "The licence of the typeface package ${package} is missing: ${notice}")
    endif()
    install(FILES ${notice} DESTINATION ${docFolder}/typefaces/${package})
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/typefaces.txt CONTENT
"The letters, digits and icons in Tallyword's pictures are drawn from the typefaces whose notices are in the
folders beside this file, one folder per Debian package that the typeface comes from.
")
install(FILES ${CMAKE_BINARY_DIR}/typefaces.txt DESTINATION ${docFolder}/typefaces RENAME README)
