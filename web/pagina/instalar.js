// ---------------------------------------------------------------------------
// Installable and usable without a network: the service worker (sw.js,
// written by the build with the site's files and their digests) keeps the
// site.  Registered once the page is ready and the browser idle, so that it
// takes nothing from the start; not where there is none (a page opened from
// a file, an old browser, a private window that refuses it).
//
// A new version of the site installs beside the one serving this page and
// waits: the page says so, and the user's "Recarregar" switches to it and
// reloads, so that a page never runs parts of two versions.
function registrarServico(pagina) {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  const sw = navigator.serviceWorker;
  const quando = window.requestIdleCallback || ((f) => setTimeout(f, 200));
  quando(() => {
    sw.register('sw.js').then((registro) => {
      const oferecer = (novo) => {
        // The first version of a visit serves the page it came with.
        if (!novo || !sw.controller) return;
        pagina.oferecerVersaoNova(() => {
          sw.addEventListener('controllerchange', () => location.reload());
          novo.postMessage('atualizar');
        });
      };
      if (registro.waiting) oferecer(registro.waiting);
      registro.addEventListener('updatefound', () => {
        const novo = registro.installing;
        if (!novo) return;
        novo.addEventListener('statechange', () => {
          if (novo.state === 'installed') oferecer(novo);
        });
      });
    }).catch((e) => {
      console.warn(`Sem uso fora da rede: o navegador recusou o service worker (${e.message || e}).`);
    });
  });
}
