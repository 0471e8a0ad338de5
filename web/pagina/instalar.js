// ---------------------------------------------------------------------------
// Installable and usable without a network: the service worker (sw.js,
// written by the build with the list of the site's files) keeps the site.
// Registered once the page is ready and the browser idle, so that it takes
// nothing from the start; not where there is none (a page opened from a
// file, an old browser, a private window that refuses it).
function registrarServico() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  const quando = window.requestIdleCallback || ((f) => setTimeout(f, 200));
  quando(() => {
    navigator.serviceWorker.register('sw.js').catch((e) => {
      console.warn(`Sem uso fora da rede: o navegador recusou o service worker (${e.message || e}).`);
    });
  });
}
