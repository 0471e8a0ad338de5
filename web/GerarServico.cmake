# Writes the site's service worker from its template: the list of the site's
# files and a version that is the digest of their contents, so that any
# change to any file makes a new version (and a new cache) of the site.
#   cmake -DSITE=dir -DMODELO=sw.js.in -DARQUIVOS="a;b;c" -P GerarServico.cmake
set(resumo "")
set(lista "'./'")
foreach(a IN LISTS ARQUIVOS)
  file(SHA256 "${SITE}/${a}" h)
  string(APPEND resumo "${a}:${h}\n")
  string(APPEND lista ", '${a}'")
endforeach()
string(SHA256 versao "${resumo}")
string(SUBSTRING "${versao}" 0 16 QUIRAL_VERSAO_DO_SITE)
set(QUIRAL_ARQUIVOS_DO_SITE "${lista}")
configure_file("${MODELO}" "${SITE}/sw.js" @ONLY)
