// Renders Markdown documents to HTML as the renderer named by the one
// argument does:
//   markdown-it  an editor's preview: raw HTML on, front matter read
//   commonmark   the CommonMark reference renderer for JavaScript
// The documents come on standard input, each ended by a NUL character; their
// HTML goes to standard output in the same order, each ended by a NUL.
'use strict';

const renderers = {
  'markdown-it': () => {
    const markdownIt = require('markdown-it')({ html: true });
    markdownIt.use(require('markdown-it-front-matter'), () => {});
    return (text) => markdownIt.render(text);
  },
  commonmark: () => {
    const commonmark = require('commonmark');
    const parser = new commonmark.Parser();
    const writer = new commonmark.HtmlRenderer();
    return (text) => writer.render(parser.parse(text));
  },
};

const makeRenderer = renderers[process.argv[2]];
if (!makeRenderer) {
  process.stderr.write(`usage: render.js ${Object.keys(renderers).join('|')}\n`);
  process.exit(2);
}
const render = makeRenderer();
const chunks = [];
process.stdin.on('data', (chunk) => chunks.push(chunk));
process.stdin.on('end', () => {
  const documents = Buffer.concat(chunks).toString('utf8').split('\0');
  documents.pop();
  process.stdout.write(documents.map((text) => render(text) + '\0').join(''));
});
