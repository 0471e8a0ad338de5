# The static site: index.html, one .js (the calculator's glue and the page's
# script), one .wasm, the style sheet, the icon and the help, in site/.
set(QUIRAL_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the built web site")

set(pagina_js ${CMAKE_CURRENT_SOURCE_DIR}/pagina/pagina.js)
add_executable(quiral_web Ponte.cpp)
set_target_properties(quiral_web PROPERTIES OUTPUT_NAME quiral SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${QUIRAL_SITE_DIR}
                      LINK_DEPENDS ${pagina_js})
target_link_libraries(quiral_web PRIVATE quiral_sessao)
# One module for the page and for the tests under Node; no file system, no
# exceptions, the page script appended after the module's factory.
target_link_options(quiral_web PRIVATE
  --bind
  -sMODULARIZE=1 -sEXPORT_NAME=CriarQuiral
  -sENVIRONMENT=web,node
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sDYNAMIC_EXECUTION=0
  "SHELL:--extern-post-js ${pagina_js}")

set(arquivos_do_site
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/index.html
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/quiral.css
  ${CMAKE_CURRENT_SOURCE_DIR}/pagina/serie.js
  ${PROJECT_SOURCE_DIR}/app/quiral.svg
  ${PROJECT_SOURCE_DIR}/ui/resources/ajuda.html)
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRAL_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${arquivos_do_site} ${QUIRAL_SITE_DIR}
  DEPENDS quiral_web ${arquivos_do_site}
  COMMENT "Site in ${QUIRAL_SITE_DIR}")
