// Serves the built site on 127.0.0.1 for ./run.sh --web and the browser
// tests: static files only, from the one folder, with the types a browser
// needs (application/wasm for streaming compilation).
//
//   node web/servir.mjs SITE [PORT]     (no port, or 0: a free one)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=windows-1252',
  '.json': 'application/json',
};

export function servir(site, porta = 0) {
  const raiz = fs.realpathSync(site);
  const servidor = http.createServer((pedido, resposta) => {
    let caminho;
    try {
      caminho = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    } catch {
      resposta.writeHead(400).end();
      return;
    }
    if (caminho.endsWith('/')) caminho += 'index.html';
    const arquivo = path.join(raiz, path.normalize(caminho));
    // Nothing outside the site folder, whatever the path says.
    let real;
    try {
      real = fs.realpathSync(arquivo);
    } catch {
      resposta.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Não encontrado\n');
      return;
    }
    if (real !== raiz && !real.startsWith(raiz + path.sep)) {
      resposta.writeHead(403).end();
      return;
    }
    fs.readFile(real, (erro, dados) => {
      if (erro) {
        resposta.writeHead(404).end();
        return;
      }
      resposta.writeHead(200, {
        'Content-Type': tipos[path.extname(real)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      resposta.end(pedido.method === 'HEAD' ? undefined : dados);
    });
  });
  return new Promise((pronto, falha) => {
    servidor.once('error', falha);
    servidor.listen(porta, '127.0.0.1', () => pronto(servidor));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [site, porta] = process.argv.slice(2);
  if (!site) {
    console.error('uso: node servir.mjs SITE [PORTA]');
    process.exit(2);
  }
  servir(site, Number(porta || 0)).then(
    (s) => console.log(`Quiral no navegador: http://127.0.0.1:${s.address().port}/  (Ctrl+C termina)`),
    (e) => {
      console.error(`Não foi possível servir em 127.0.0.1:${porta || 0}: ${e.message}`);
      process.exit(1);
    });
}
