# quiral_instalar_modelo(MODELO DESTINO [NOME]): installs MODELO (a file.in)
# into DESTINO, as NOME if given, with @QUIRAL_DADOS@ replaced by the data folder of the install
# being made (/usr/share in the Debian package, /usr/local/share by default),
# @PROJECT_VERSION@ and @QUIRAL_DATA_VERSAO@ by their values here, and
# @QUIRAL_CAPTURAS@ by the file capturas.xml of the current binary folder, if
# there is one (a block of XML, read from a file to keep it unquoted).  The
# prefix is known only at install time, hence the install(CODE).
function(quiral_instalar_modelo modelo destino)
  get_filename_component(nome ${modelo} NAME_WLE)
  if(ARGC GREATER 2)
    set(nome ${ARGV2})
  endif()
  set(saida ${CMAKE_CURRENT_BINARY_DIR}/${nome})
  install(CODE "
    set(QUIRAL_DADOS \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
    set(PROJECT_VERSION \"${PROJECT_VERSION}\")
    set(QUIRAL_DATA_VERSAO \"${QUIRAL_DATA_VERSAO}\")
    set(QUIRAL_CAPTURAS \"\")
    if(EXISTS \"${CMAKE_CURRENT_BINARY_DIR}/capturas.xml\")
      file(READ \"${CMAKE_CURRENT_BINARY_DIR}/capturas.xml\" QUIRAL_CAPTURAS)
    endif()
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/${modelo}\" \"${saida}\" @ONLY)")
  install(FILES ${saida} DESTINATION ${destino})
endfunction()
