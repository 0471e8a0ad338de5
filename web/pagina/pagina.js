// The page's script, appended to the calculator module (one .js for the
// site).  Under Node (the comparison tests) there is no page to start.
if (typeof document !== 'undefined') {
  CriarQuiral().then((quiral) => {
    window.quiral = quiral;
  });
}
