# The version of this build, named after the commit it is made from, so that
# every build of one commit (the build tree, ./run.sh --deb, a plain
# dpkg-buildpackage of the source package) shows and packages the same one:
#  - a commit tagged with a release (1.1 or v1.1) is exactly that release;
#  - any other commit is a snapshot of the release it leads to,
#    project(VERSION), written 1.1~gitN.DATE.HASH: N commits since the last
#    release tag (since the first commit when there is none), the commit's
#    date and its short hash.  "~" sorts before anything, so every snapshot
#    comes before the release 1.1 itself, and a later commit after an earlier
#    one;
#  - while project(VERSION) still names the last release (not yet raised for
#    the next), a snapshot is 1.0+gitN.DATE.HASH: after that release and before
#    any later one.
# A source tree that is not a git checkout of its own (a tarball) is plainly
# project(VERSION), and a packager may give the version outright
# (QUIRAL_VERSAO_DADA, as debian/rules does with the version in
# debian/changelog).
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
    set(lancamento "")
    execute_process(COMMAND ${QUIRAL_GIT} -C ${fonte} rev-list --count HEAD
      OUTPUT_VARIABLE desde OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE erro)
    if(erro)
      return()  # a repository with no commit yet
    endif()
  endif()
  if(desde EQUAL 0 AND lancamento)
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
  if(NOT lancamento OR base VERSION_GREATER lancamento)
    set(${saida} "${base}~git${desde}.${CMAKE_MATCH_1}.${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${saida} "${lancamento}+git${desde}.${CMAKE_MATCH_1}.${CMAKE_MATCH_2}" PARENT_SCOPE)
  endif()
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
