# Writes the site's service worker from its template: each file of the site
# with the digest of its contents, and a version that is the digest of them
# all, so that any change to any file makes a new version (and a new cache)
# of the site, and the worker can check each file it keeps.
#   cmake -DSITE=dir -DMODELO=sw.js.in -DARQUIVOS="a;b;c" -P GerarServico.cmake
set(resumo "")
set(lista "")
foreach(a IN LISTS ARQUIVOS)
  file(SHA256 "${SITE}/${a}" h)
  string(APPEND resumo "${a}:${h}\n")
  if(lista)
    string(APPEND lista ",")
  endif()
  string(APPEND lista "\n  '${a}': '${h}'")
endforeach()
string(SHA256 versao "${resumo}")
string(SUBSTRING "${versao}" 0 16 QUIRAL_VERSAO_DO_SITE)
set(QUIRAL_ARQUIVOS_DO_SITE "${lista}\n")
configure_file("${MODELO}" "${SITE}/sw.js" @ONLY)
