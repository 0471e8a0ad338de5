// Serves the built site on 127.0.0.1 for ./run.sh --web and the browser
// tests: static files only, from the one folder, with the types a browser
// needs (application/wasm for streaming compilation), compressed (brotli or
// gzip, as the browser accepts, made by the build) and revalidated by ETag.
//
//   node web/servir.mjs SITE [PORT]     (no port, or 0: a free one)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const tipos = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=windows-1252',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};
// The site's build writes each file's brotli and gzip forms beside it
// (web/comprimir.mjs): they are sent as they are.  A file without them (a
// site copied by hand, a file changed after the build) goes out plain while
// its compressed form is made off the request path for the next request:
// no request ever waits for a compression.
const compressiveis = new Set(['.html', '.js', '.css', '.wasm', '.svg', '.json', '.webmanifest']);
const sufixos = { br: 'br', gzip: 'gz' };
const comprimidos = new Map();
function comprimido(real, versao, codificacao, info) {
  const vizinho = `${real}.${sufixos[codificacao]}`;
  try {
    const v = fs.statSync(vizinho);
    if (v.mtimeMs >= info.mtimeMs) return { arquivo: vizinho };
  } catch {
    // none beside it
  }
  const chave = `${real}\0${codificacao}`;
  const guardado = comprimidos.get(chave);
  if (guardado && guardado.versao === versao) return guardado.dados ? { dados: guardado.dados } : null;
  comprimidos.set(chave, { versao, dados: null });
  fs.readFile(real, (erro, dados) => {
    if (erro) return;
    const pronto = (e, feito) => {
      if (!e && comprimidos.get(chave)?.versao === versao) comprimidos.set(chave, { versao, dados: feito });
    };
    if (codificacao === 'br') zlib.brotliCompress(dados, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: dados.length } }, pronto);
    else zlib.gzip(dados, { level: 9 }, pronto);
  });
  return null;
}

// The best coding the browser takes: brotli, then gzip, else none.
function codificacaoAceita(pedido) {
  const aceitas = String(pedido.headers['accept-encoding'] || '').split(',').map((c) => c.trim().split(';'));
  const aceita = (nome) => aceitas.some(([c, q]) => c === nome && !/^q=0(\.0*)?$/.test((q || '').trim()));
  return aceita('br') ? 'br' : aceita('gzip') ? 'gzip' : '';
}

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
    let info;
    try {
      info = fs.statSync(real);
    } catch {
      resposta.writeHead(404).end();
      return;
    }
    if (!info.isFile()) {
      resposta.writeHead(404).end();
      return;
    }
    const extensao = path.extname(real);
    const versao = `${info.size}-${Math.floor(info.mtimeMs)}`;
    const aceita = compressiveis.has(extensao) ? codificacaoAceita(pedido) : '';
    const forma = aceita ? comprimido(real, versao, aceita, info) : null;
    const codificacao = forma ? aceita : '';
    const etag = `"${versao}${codificacao ? '-' + codificacao : ''}"`;
    const cabecalhos = {
      'Content-Type': tipos[extensao] || 'application/octet-stream',
      // Always asked again, cheaply (304): a new build is seen at once.
      'Cache-Control': 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (pedido.headers['if-none-match'] === etag) {
      resposta.writeHead(304, cabecalhos).end();
      return;
    }
    const enviar = (dados) => {
      if (codificacao) cabecalhos['Content-Encoding'] = codificacao;
      cabecalhos['Content-Length'] = dados.length;
      resposta.writeHead(200, cabecalhos);
      resposta.end(pedido.method === 'HEAD' ? undefined : dados);
    };
    if (forma && forma.dados) {
      enviar(forma.dados);
      return;
    }
    fs.readFile(forma ? forma.arquivo : real, (erro, dados) => {
      if (erro) {
        resposta.writeHead(404).end();
        return;
      }
      enviar(dados);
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
