# The version of this build, named after the commit it is made from: the last
# release tag (1.0 or v1.0), the commits since it, the commit's date and its
# short hash, as in 1.0+163.git20261215.5e360c8; exactly the tag's version on
# a tagged commit.  With no tag the count runs from the first commit and the
# release number is project(VERSION).  A source tree that is not a git
# checkout of its own (a tarball) is plainly project(VERSION), and a packager
# may give the version outright (QUIRAL_VERSAO_DADA, as debian/rules does
# with the version in debian/changelog).
#
# Run as a script at every build, so a new commit changes the version without
# a new configure; only the small source file it writes is then compiled
# again, and only if the version really changed:
#   cmake -DFONTE=<source dir> [-DBASE=<project version>] [-DDADA=<version>]
#         [-DMODELO=<Versao.cpp.in> -DSAIDA=<file>] -P Versao.cmake
# Without SAIDA it prints the version (scripts/setup.sh asks this way);
# without BASE it reads project(VERSION) from FONTE's CMakeLists.txt.

function(quiral_versao_do_git fonte base saida)
  set(${saida} ${base} PARENT_SCOPE)
  find_program(QUIRAL_GIT git)
  if(NOT QUIRAL_GIT)
    return()
  endif()
  # Only a checkout whose top is this source tree: a tarball unpacked inside
  # some other repository must not take that repository's history.
  execute_process(COMMAND ${QUIRAL_GIT} -C ${fonte} rev-parse --show-toplevel
    OUTPUT_VARIABLE topo OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE erro)
  if(erro)
    return()
  endif()
  file(REAL_PATH "${topo}" topo)
  file(REAL_PATH "${fonte}" fonte_real)
  if(NOT topo STREQUAL fonte_real)
    return()
  endif()
  execute_process(COMMAND ${QUIRAL_GIT} -C ${fonte} describe --tags --long --abbrev=7
                          --match "[0-9]*" --match "v[0-9]*"
    OUTPUT_VARIABLE descricao OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE erro)
  if(NOT erro AND descricao MATCHES "^v?([0-9][0-9A-Za-z.~+]*)-([0-9]+)-g[0-9a-f]+$")
    set(lancamento ${CMAKE_MATCH_1})
    set(desde ${CMAKE_MATCH_2})
  else()
    set(lancamento ${base})
    execute_process(COMMAND ${QUIRAL_GIT} -C ${fonte} rev-list --count HEAD
      OUTPUT_VARIABLE desde OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE erro)
    if(erro)
      return()  # a repository with no commit yet
    endif()
  endif()
  if(desde EQUAL 0)
    set(${saida} ${lancamento} PARENT_SCOPE)
    return()
  endif()
  # The commit's date, not the build's: the same commit always gives the same
  # version.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                          ${QUIRAL_GIT} -C ${fonte} log -1 --no-show-signature --format=%cd%n%h --abbrev=7
                          --date=format-local:%Y%m%d
    OUTPUT_VARIABLE linhas OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE erro)
  if(erro OR NOT linhas MATCHES "^([0-9]+)\n([0-9a-f]+)$")
    return()
  endif()
  set(${saida} "${lancamento}+${desde}.git${CMAKE_MATCH_1}.${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT BASE)
    file(STRINGS ${FONTE}/CMakeLists.txt projeto REGEX "^project\\(")
    if(NOT projeto MATCHES " VERSION ([0-9][0-9.]*)")
      message(FATAL_ERROR "project(VERSION) não encontrado em ${FONTE}/CMakeLists.txt")
    endif()
    set(BASE ${CMAKE_MATCH_1})
  endif()
  if(DADA)
    set(QUIRAL_VERSAO ${DADA})
  else()
    quiral_versao_do_git(${FONTE} ${BASE} QUIRAL_VERSAO)
  endif()
  if(SAIDA)
    configure_file(${MODELO} ${SAIDA} @ONLY)  # rewritten only when it differs
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${QUIRAL_VERSAO})
  endif()
endif()
