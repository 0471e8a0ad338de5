# Run by the build (cmake -P) whenever a source or a .po changes: extracts
# the texts marked with Traduzir/Traduzivel, and in the windows those marked
# the Qt way (tr, QCoreApplication::translate, QT_TR_NOOP,
# QT_TRANSLATE_NOOP), checks that every .po translates every one of them,
# compiles each .po with msgfmt and writes the compiled catalogues into one
# C++ file.
#
# In: XGETTEXT MSGFMT MSGCMP (and MSGMERGE MSGATTRIB, which name the texts
# a catalogue lacks)  FONTES (a file listing the sources below the
# windows)  PO (the folder of the .po files)  IDIOMAS (en;es)  SAIDA (the
# C++ file)  POT, and optionally FONTES_DAS_JANELAS (a file listing the
# windows' sources) and PAGINAS (the web page's HTML and script files,
# whose texts are translated too).
foreach(v XGETTEXT MSGFMT MSGCMP FONTES PO IDIOMAS SAIDA POT)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "GerarCatalogo.cmake: ${v} not given")
  endif()
endforeach()

# The web page's own texts join the C++ sources as marked texts: in its
# HTML, written in Portuguese, the elements marked data-traduzir and the
# title, aria-label and placeholder attributes; in its scripts, the literals
# given to traduzir('...') and formatar('...', ...), one quoted literal each.
set(lista_de_fontes ${FONTES})
if(DEFINED PAGINAS)
  set(textos "// Generated from the web page's texts.\n")
  foreach(pagina IN LISTS PAGINAS)
    file(READ ${pagina} conteudo_da_pagina)
    # A semicolon would split CMake's lists: it travels as a mark.
    string(REPLACE ";" "@PONTO_E_VIRGULA@" conteudo_da_pagina "${conteudo_da_pagina}")
    set(achados "")
    if(pagina MATCHES "\\.js$")
      string(REGEX MATCHALL "(traduzir|formatar)\\('[^']+'" marcados "${conteudo_da_pagina}")
      foreach(m IN LISTS marcados)
        string(REGEX REPLACE "^[a-z]+\\('(.*)'$" "\\1" texto "${m}")
        list(APPEND achados "${texto}")
      endforeach()
    else()
      string(REGEX MATCHALL "data-traduzir[^>]*>[^<]+<" marcados "${conteudo_da_pagina}")
      foreach(m IN LISTS marcados)
        string(REGEX REPLACE "^data-traduzir[^>]*>([^<]+)<$" "\\1" texto "${m}")
        list(APPEND achados "${texto}")
      endforeach()
      string(REGEX MATCHALL " (title|aria-label|placeholder)=\"[^\"]+\"" marcados "${conteudo_da_pagina}")
      foreach(m IN LISTS marcados)
        string(REGEX REPLACE "^ [a-z-]+=\"(.*)\"$" "\\1" texto "${m}")
        list(APPEND achados "${texto}")
      endforeach()
    endif()
    foreach(texto IN LISTS achados)
      string(STRIP "${texto}" texto)
      string(REPLACE "\\" "\\\\" texto "${texto}")
      string(REPLACE "\"" "\\\"" texto "${texto}")
      string(REPLACE "@PONTO_E_VIRGULA@" ";" texto "${texto}")
      string(APPEND textos "Traduzivel(\"${texto}\");\n")
    endforeach()
  endforeach()
  get_filename_component(pasta_pot ${POT} DIRECTORY)
  file(WRITE ${pasta_pot}/TextosDaPagina.cpp "${textos}")
  file(READ ${FONTES} conteudo)
  file(WRITE ${pasta_pot}/fontes_e_paginas.txt "${conteudo}${pasta_pot}/TextosDaPagina.cpp\n")
  set(lista_de_fontes ${pasta_pot}/fontes_e_paginas.txt)
endif()

execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ -k --keyword=Traduzir:1 --keyword=Traduzivel:1
          --no-location --sort-output --package-name=Quiral -o ${POT} -f ${lista_de_fontes}
  RESULT_VARIABLE r ERROR_VARIABLE e)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${e}")
endif()

# The windows' texts join the same template.  Qt's class context (the first
# argument of translate) is not a gettext context: one Portuguese text has
# one translation wherever it is; tr()'s second argument, the
# disambiguation, becomes the msgctxt where two places need two.  Only
# these folders are read with Qt's names: below the windows a variable
# called tr is not a marked text.
if(DEFINED FONTES_DAS_JANELAS)
  execute_process(
    COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ -k --keyword=Traduzir:1 --keyword=Traduzivel:1
            --keyword=tr:1,1t --keyword=tr:1,2c,2t --keyword=tr:1,2c,3t
            --keyword=translate:2,2t --keyword=translate:2,3c,3t --keyword=translate:2,3c,4t
            --keyword=QT_TR_NOOP:1 --keyword=QT_TRANSLATE_NOOP:2 --keyword=QT_TRANSLATE_NOOP3:2,3c
            --keyword=TextoMidi:1
            --no-location --sort-output --package-name=Quiral -j -o ${POT} -f ${FONTES_DAS_JANELAS}
    RESULT_VARIABLE r ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "xgettext failed on the windows' sources: ${e}")
  endif()
endif()

get_filename_component(pasta ${SAIDA} DIRECTORY)
set(cpp "// Generated from idiomas/po/*.po by idiomas/GerarCatalogo.cmake; do not edit.\n")
string(APPEND cpp "#include \"idiomas/Mensagens.h\"\n\nnamespace {\n")
set(casos "")
foreach(idioma IN LISTS IDIOMAS)
  set(po ${PO}/${idioma}.po)
  # Every text the code marks must be in the .po (msgcmp), translated and
  # not fuzzy (msgfmt's statistics), with the same placeholders (--check).
  execute_process(COMMAND ${MSGCMP} ${po} ${POT} RESULT_VARIABLE r ERROR_VARIABLE e)
  if(NOT r EQUAL 0)
    # msgcmp names lines of the template; the translator needs the texts.
    set(textos "")
    if(DEFINED MSGMERGE AND DEFINED MSGATTRIB)
      execute_process(COMMAND ${MSGMERGE} --quiet --no-fuzzy-matching --no-wrap -o ${POT}.${idioma}.po ${po} ${POT})
      foreach(quais --untranslated --only-fuzzy)
        execute_process(COMMAND ${MSGATTRIB} ${quais} --no-obsolete --no-wrap ${POT}.${idioma}.po
                        OUTPUT_VARIABLE faltam)
        string(REGEX MATCHALL "(msgctxt \"[^\n]*\"\n)?msgid \"[^\n]+\"" faltam "${faltam}")
        foreach(m IN LISTS faltam)
          string(REPLACE "\n" " " m "${m}")
          string(APPEND textos "\n  ${m}")
        endforeach()
      endforeach()
    endif()
    message(FATAL_ERROR "${po}: texts of the program missing from the catalogue or without a finished "
                        "translation (idiomas/atualizar_po.sh brings new ones in, to be translated):${textos}\n${e}")
  endif()
  set(mo ${pasta}/${idioma}.mo)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o ${mo} ${po} RESULT_VARIABLE r ERROR_VARIABLE e)
  if(NOT r EQUAL 0 OR e MATCHES "untranslated|fuzzy")
    set(textos "")
    if(DEFINED MSGATTRIB)
      foreach(quais --untranslated --only-fuzzy)
        execute_process(COMMAND ${MSGATTRIB} ${quais} --no-obsolete --no-wrap ${po} OUTPUT_VARIABLE abertas)
        string(REGEX MATCHALL "(msgctxt \"[^\n]*\"\n)?msgid \"[^\n]+\"" abertas "${abertas}")
        foreach(m IN LISTS abertas)
          string(REPLACE "\n" " " m "${m}")
          string(APPEND textos "\n  ${m}")
        endforeach()
      endforeach()
    endif()
    message(FATAL_ERROR "${po}: every message needs a finished translation (${e}):${textos}")
  endif()
  file(READ ${mo} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND cpp "const unsigned char k_${idioma}[] = {\n${bytes}\n};\n")
  string(APPEND casos "    if (codigo == \"${idioma}\") return k_${idioma};\n")
endforeach()
string(APPEND cpp "}  // namespace\n\nstd::span<const unsigned char> MensagensCompiladas(std::string_view codigo) {\n")
string(APPEND cpp "${casos}    return {};\n}\n")
file(WRITE ${SAIDA}.novo "${cpp}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SAIDA}.novo ${SAIDA})
