# The folders are fixed, since the program finds its assets in ../share/tumblefire from wherever it lies.
install(TARGETS tumblefire RUNTIME DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/tumblefire)
install(FILES packaging/tumblefire.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tumblefire.svg)
