// The page of --html: reads the records of the data block (their form is in
// src/render/html/page.h), then lays out the tree of lines and the byte pane of
// the selected line's stream. Both views draw only the rows in sight, so a
// listing of millions of lines opens as fast as a short one.
(function () {
  'use strict';
  const started = performance.now();
  const RH = 18; // a row's height in pixels, in both views
  // Past this a view's scroll range is scaled: browsers cap an element's height.
  const MAX_HEIGHT = 8000000;
  const COLLAPSE_PAST = 20000; // lines: past them the packets start collapsed
  const WHY = ['', 'not shown', 'of secret key material not shown (-i shows them)',
    'not shown, they may hold secret key material (-i shows them)',
    'not read by the listing (compressed or encrypted data)'];

  // ---- the records ----
  const raw = document.getElementById('qp-data').textContent;
  const RAWLEN = raw.length;
  let cap = 1;
  for (let at = raw.indexOf('\n'); at >= 0; at = raw.indexOf('\n', at + 1)) cap++;
  const parent = new Int32Array(cap), pane = new Int32Array(cap), kind = new Uint8Array(cap);
  const off = new Float64Array(cap), len = new Float64Array(cap), shown = new Float64Array(cap);
  const why = new Uint8Array(cap);
  const text = [], b64 = [];
  const panes = [], diags = [], findings = [];
  let left = null, N = 0, lastPane = -1, lastEnd = 0;
  const unescape = s => s.replace(/\\([\s\S])/g, (m, c) => c === 'n' ? '\n' : c === 'l' ? '<' : c);
  const readText = (a, b) => {
    const t = raw.slice(a, b);
    return t.indexOf('\\') >= 0 ? unescape(t) : t;
  };
  // A record's fields are read in place: a split of each would cost more than the rest.
  let q = 0;
  const num = () => {
    let v = 0, neg = false, c = raw.charCodeAt(q);
    if (c === 45) { neg = true; q++; c = raw.charCodeAt(q); }
    while (c >= 48 && c <= 57) { v = v * 10 + c - 48; c = raw.charCodeAt(++q); }
    if (c === 32) q++;
    return neg ? -v : v;
  };
  for (let pos = 0; pos < RAWLEN;) {
    let nl = raw.indexOf('\n', pos);
    if (nl < 0) nl = RAWLEN;
    const bar = raw.indexOf('|', pos);
    if (bar < 0 || bar > nl) { pos = nl + 1; continue; }
    const k = raw.charCodeAt(pos);
    q = pos + 2;
    if (k === 80 /* P */) {
      const id = num(), level = num(), container = num(), block = num();
      panes.push({ id, level, container, block, nodes: null, rows: null });
    } else if (k === 68 /* D */) {
      diags.push({ fatal: num() === 1, text: readText(bar + 1, nl) });
    } else if (k === 70 /* F */) {
      const line = num(), severity = num();
      findings.push({ line, severity, text: readText(bar + 1, nl) });
    } else if (k === 69 /* E */) {
      const lines = num(), bytes = num();
      left = { lines, bytes };
    } else {
      const i = N++;
      kind[i] = k;
      const d = num();
      parent[i] = d === 0 ? -1 : i - d;
      text.push(readText(bar + 1, nl));
      if (q < bar && raw.charCodeAt(q) === 61 /* = */) {
        q++;
        pane[i] = lastPane; off[i] = lastEnd; len[i] = shown[i] = num(); why[i] = 0;
        lastEnd += len[i];
        b64.push(raw.slice(q, bar));
      } else if (q < bar) {
        pane[i] = num(); off[i] = num(); len[i] = num(); shown[i] = num(); why[i] = num();
        lastPane = pane[i]; lastEnd = off[i] + len[i];
        b64.push(q < bar ? raw.slice(q, bar) : '');
      } else {
        pane[i] = -1;
        b64.push('');
      }
    }
    pos = nl + 1;
  }
  document.getElementById('qp-data').textContent = '';

  // ---- the tree ----
  const depth = new Int32Array(N), end = new Int32Array(N), collapsed = new Uint8Array(N);
  for (let i = 0; i < N; i++) {
    depth[i] = parent[i] >= 0 ? depth[parent[i]] + 1 : 0;
    end[i] = i + 1;
  }
  for (let i = N - 1; i >= 0; i--) {
    const p = parent[i];
    if (p >= 0 && end[i] > end[p]) end[p] = end[i];
  }
  if (N > COLLAPSE_PAST)
    for (let i = 0; i < N; i++) if (kind[i] === 112 /* p */ && depth[i] === 0 && end[i] > i + 1) collapsed[i] = 1;
  let vis = new Int32Array(N), nVis = 0;
  function layoutTree() {
    nVis = 0;
    for (let i = 0; i < N;) {
      vis[nVis++] = i;
      i = collapsed[i] ? end[i] : i + 1;
    }
  }
  layoutTree();

  // The panes' lines in order of offset, and the rows drawn for each pane.
  for (const p of panes) p.nodes = [];
  const paneById = new Map(panes.map(p => [p.id, p]));
  for (let i = 0; i < N; i++) if (pane[i] >= 0 && len[i] > 0) paneById.get(pane[i]).nodes.push(i);
  for (const p of panes) {
    let sorted = true;
    for (let k = 1; k < p.nodes.length && sorted; k++) sorted = off[p.nodes[k - 1]] <= off[p.nodes[k]];
    if (!sorted) p.nodes.sort((a, b) => off[a] - off[b] || a - b);
  }

  // Rows: data rows of up to 16 bytes, aligned on offsets, and a row for each
  // run not shown. lo and hi bound the bytes of a row; kind 0 is data, else WHY.
  function buildRows(p) {
    let n = 0, capR = 1024;
    let lo = new Float64Array(capR), hi = new Float64Array(capR), rk = new Uint8Array(capR);
    function push(a, b, k) {
      if (n === capR) {
        capR *= 2;
        const l2 = new Float64Array(capR), h2 = new Float64Array(capR), k2 = new Uint8Array(capR);
        l2.set(lo); h2.set(hi); k2.set(rk);
        lo = l2; hi = h2; rk = k2;
      }
      lo[n] = a; hi[n] = b; rk[n] = k; n++;
    }
    function data(a, b) {
      while (a < b) {
        const r = a - a % 16;
        if (n > 0 && rk[n - 1] === 0 && hi[n - 1] === a && lo[n - 1] - lo[n - 1] % 16 === r) {
          hi[n - 1] = Math.min(r + 16, b);
        } else {
          push(a, Math.min(r + 16, b), 0);
        }
        a = r + 16;
      }
    }
    let cur = p.nodes.length ? Math.min(0, off[p.nodes[0]]) : 0;
    for (const i of p.nodes) {
      const a = Math.max(off[i], cur), e = off[i] + len[i];
      if (a > cur) push(cur, a, 4);
      if (e <= cur) continue;
      const s = Math.min(e, off[i] + shown[i]);
      if (s > a) data(a, s);
      if (e > Math.max(s, a)) push(Math.max(s, a), e, why[i] || 1);
      cur = e;
    }
    p.rows = { n, lo, hi, rk };
  }

  // The line whose bytes hold offset x of pane p: the last that starts at or before it.
  function nodeAt(p, x) {
    const a = p.nodes;
    let l = 0, h = a.length - 1, f = -1;
    while (l <= h) {
      const m = (l + h) >> 1;
      if (off[a[m]] <= x) { f = m; l = m + 1; } else h = m - 1;
    }
    for (let k = f; k >= 0 && k > f - 4; k--) if (x < off[a[k]] + len[a[k]]) return a[k];
    return -1;
  }
  const decoded = new Map();
  function bytesOf(i) {
    let b = decoded.get(i);
    if (b) return b;
    const s = atob(b64[i]);
    b = new Uint8Array(s.length);
    for (let k = 0; k < s.length; k++) b[k] = s.charCodeAt(k);
    if (decoded.size > 4096) decoded.clear();
    decoded.set(i, b);
    return b;
  }
  let lastNode = -1;
  function byteAt(p, x) {
    let i = lastNode;
    if (i < 0 || pane[i] !== p.id || x < off[i] || x >= off[i] + shown[i]) i = nodeAt(p, x);
    if (i < 0 || x >= off[i] + shown[i]) return -1;
    lastNode = i;
    return bytesOf(i)[x - off[i]];
  }

  // ---- the layout ----
  const el = (tag, cls, txt) => {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (txt !== undefined) e.textContent = txt;
    return e;
  };
  const app = el('div', 'app');
  const bar = el('div', 'bar');
  const title = el('span', 'title', document.title.replace(/ - quelpix$/, ''));
  const bExpand = el('button', '', 'Expand all'), bCollapse = el('button', '', 'Packets only');
  const paneSel = el('select', 'panes');
  paneSel.title = 'The stream whose bytes are shown';
  bar.append(title, bExpand, bCollapse, el('span', 'lbl', 'Bytes of'), paneSel);
  const notes = el('div', 'notes');
  for (const d of diags) notes.append(el('div', d.fatal ? 'diag fatal' : 'diag', d.text));
  const SEVERITY = ['note', 'warning', 'error'];
  const flagged = new Map();
  for (const f of findings) {
    const d = el('div', 'diag finding s' + f.severity, SEVERITY[f.severity] + ' at line ' + (f.line + 1) + ': ' + f.text);
    d.dataset.line = f.line;
    notes.append(d);
    flagged.set(f.line, Math.max(flagged.get(f.line) || 0, f.severity + 1));
  }
  if (left && left.lines > 0)
    notes.append(el('div', 'diag limit', 'This page stops after ' + N + ' lines: ' + left.lines +
      ' more lines, which read ' + left.bytes + ' more bytes, are not in it. The listing without --html shows them all.'));
  const main = el('div', 'main');
  const treeBox = el('div', 'tree'), hexBox = el('div', 'hex');
  const info = el('div', 'info', 'Select a line, or a byte.');
  const right = el('div', 'right');
  right.append(hexBox, info);
  main.append(treeBox, right);
  app.append(bar, notes, main);
  document.body.append(app);

  function paneName(p) {
    if (p.level === 0) return p.block > 0 ? 'armored block ' + p.block : 'the input';
    const c = p.container >= 0 ? text[p.container].split('\n')[0] : '';
    return 'level ' + p.level + ': inside line ' + (p.container + 1) + ' (' + c.slice(0, 48) + ')';
  }
  for (const p of panes) {
    if (p.nodes.length === 0 && panes.length > 1) continue;
    const o = el('option', '', paneName(p));
    o.value = p.id;
    paneSel.append(o);
  }

  // A scrolled list that draws only its rows in sight.
  function vlist(box, draw) {
    const spacer = el('div', 'spacer'), win = el('div', 'win');
    spacer.append(win);
    box.append(spacer);
    const v = { count: 0, first: 0, box, win };
    const view = () => Math.max(1, Math.ceil(box.clientHeight / RH));
    const height = () => Math.min(v.count * RH, MAX_HEIGHT);
    v.setCount = c => { v.count = c; spacer.style.height = height() + 'px'; v.render(); };
    v.firstAt = () => {
      const h = height(), span = h - box.clientHeight;
      if (v.count * RH <= MAX_HEIGHT || span <= 0) return Math.floor(box.scrollTop / RH);
      return Math.floor(box.scrollTop / span * Math.max(0, v.count - view() + 1));
    };
    v.render = (moved) => {
      const f = Math.max(0, Math.min(v.firstAt(), Math.max(0, v.count - 1)));
      win.style.top = (v.count * RH <= MAX_HEIGHT ? f * RH : box.scrollTop) + 'px';
      // A scroll within the first row keeps the rows drawn.
      if (moved && f === v.first && win.childElementCount) return;
      v.first = f;
      win.textContent = '';
      const last = Math.min(v.count, f + view() + 1);
      const frag = document.createDocumentFragment();
      for (let r = f; r < last; r++) frag.append(draw(r));
      win.append(frag);
    };
    // Brings row r into sight, near the top third when it has to move.
    v.show = r => {
      const inView = view();
      if (r >= v.first && r < v.first + inView - 1 && v.count * RH <= MAX_HEIGHT) { v.render(); return; }
      const f = Math.max(0, r - Math.floor(inView / 3));
      if (v.count * RH <= MAX_HEIGHT) box.scrollTop = f * RH;
      else box.scrollTop = f / Math.max(1, v.count - inView + 1) * (height() - box.clientHeight);
      v.render();
    };
    let queued = false;
    box.addEventListener('scroll', () => {
      if (queued) return;
      queued = true;
      requestAnimationFrame(() => { queued = false; v.render(true); });
    });
    return v;
  }

  let sel = -1, hov = -1, curPane = panes.find(p => p.nodes.length) || panes[0] || null;
  const rangeOf = i => i >= 0 && pane[i] >= 0 && len[i] > 0 ? [pane[i], off[i], off[i] + len[i]] : null;

  const tree = vlist(treeBox, r => {
    const i = vis[r];
    const row = el('div', 'row k' + String.fromCharCode(kind[i]));
    row.dataset.i = i;
    row.style.paddingLeft = (depth[i] * 16 + 4) + 'px';
    const tg = el('span', 'tg', end[i] > i + 1 ? (collapsed[i] ? '\u25b8' : '\u25be') : '');
    const t = text[i];
    const nl = t.indexOf('\n');
    row.append(tg, el('span', 't', nl < 0 ? t : t.slice(0, nl) + ' \u21b5'));
    if (i === sel) row.classList.add('sel');
    if (i === hov) row.classList.add('hov');
    if (pane[i] < 0 || len[i] === 0) row.classList.add('nob');
    if (flagged.has(i)) row.classList.add('flag' + (flagged.get(i) - 1));
    return row;
  });

  const hex = vlist(hexBox, r => {
    const p = curPane, R = p.rows;
    const a = R.lo[r], b = R.hi[r], k = R.rk[r];
    const row = el('div', 'hr');
    const s = rangeOf(sel), h = rangeOf(hov);
    const inR = (g, x) => g && g[0] === p.id && x >= g[1] && x < g[2];
    const pos = (p.level > 0 ? p.level + ':' : '') + a;
    row.append(el('span', 'o', pos));
    if (k !== 0) {
      const g = el('span', 'gap', '... ' + (b - a) + ' bytes ' + WHY[k]);
      g.dataset.o = a;
      if (inR(s, a)) g.classList.add('sel');
      if (inR(h, a)) g.classList.add('hov');
      row.append(g);
      row.classList.add('g' + k);
      return row;
    }
    const base = a - a % 16;
    const hx = el('span', 'hx'), tx = el('span', 'tx');
    for (let x = base; x < base + 16; x++) {
      const c = el('span', 'b');
      const t = el('span', 'c');
      if (x >= a && x < b) {
        const v = byteAt(p, x);
        c.textContent = v < 0 ? '??' : (v < 16 ? '0' : '') + v.toString(16);
        t.textContent = v >= 0x20 && v < 0x7f ? String.fromCharCode(v) : '.';
        c.dataset.o = t.dataset.o = x;
        if (inR(s, x)) { c.classList.add('sel'); t.classList.add('sel'); }
        if (inR(h, x)) { c.classList.add('hov'); t.classList.add('hov'); }
      } else {
        c.textContent = '  ';
        c.classList.add('none');
        t.textContent = ' ';
      }
      hx.append(c);
      if (x % 16 === 7) hx.append(el('span', 'sp', ' '));
      tx.append(t);
    }
    row.append(hx, tx);
    return row;
  });

  function showPane(p) {
    if (!p) return;
    if (!p.rows) buildRows(p);
    if (curPane !== p || hex.count !== p.rows.n) {
      curPane = p;
      paneSel.value = p.id;
      hexBox.scrollTop = 0;
      hex.setCount(p.rows.n);
    }
  }
  // The row of pane p that holds offset x.
  function rowAt(p, x) {
    const R = p.rows;
    let l = 0, h = R.n - 1, f = 0;
    while (l <= h) {
      const m = (l + h) >> 1;
      if (R.lo[m] <= x) { f = m; l = m + 1; } else h = m - 1;
    }
    return f;
  }

  function describe(i) {
    info.textContent = '';
    info.append(el('div', 'full', text[i]));
    let where = 'Line ' + (i + 1) + ' of ' + N + '. ';
    if (pane[i] >= 0 && len[i] > 0) {
      const p = paneById.get(pane[i]);
      where += 'Bytes ' + off[i] + ' to ' + (off[i] + len[i] - 1) + ' (' + len[i] + ') of ' + paneName(p) + '.';
      if (shown[i] < len[i]) where += ' ' + (len[i] - shown[i]) + ' of them ' + WHY[why[i] || 1] + '.';
    } else {
      where += 'It read no bytes of its own.';
    }
    info.append(el('div', 'where', where));
  }

  function reveal(i) {
    let changed = false;
    for (let a = parent[i]; a >= 0; a = parent[a]) if (collapsed[a]) { collapsed[a] = 0; changed = true; }
    if (changed) { layoutTree(); tree.setCount(nVis); }
    let l = 0, h = nVis - 1, r = 0;
    while (l <= h) {
      const m = (l + h) >> 1;
      if (vis[m] <= i) { r = m; l = m + 1; } else h = m - 1;
    }
    tree.show(r);
  }

  function select(i, fromByte) {
    sel = i;
    const d = document.body.dataset;
    d.sel = i;
    if (pane[i] >= 0 && len[i] > 0) {
      const p = paneById.get(pane[i]);
      d.selPane = p.id; d.selLevel = p.level; d.selOffset = off[i]; d.selLength = len[i];
      showPane(p);
      if (!fromByte) hex.show(rowAt(p, off[i]));
      else hex.render();
    } else {
      delete d.selPane; delete d.selLevel; d.selOffset = -1; d.selLength = 0;
      hex.render();
    }
    describe(i);
    reveal(i);
  }

  // The marks of the rows in sight, set again in place: the rows stay, so a
  // pointer over one keeps it.
  function remark() {
    for (const row of tree.win.children) {
      const i = +row.dataset.i;
      row.classList.toggle('sel', i === sel);
      row.classList.toggle('hov', i === hov);
    }
    const s = rangeOf(sel), h = rangeOf(hov), id = curPane ? curPane.id : -1;
    const inR = (g, x) => !!g && g[0] === id && x >= g[1] && x < g[2];
    for (const e of hex.win.querySelectorAll('[data-o]')) {
      const x = +e.dataset.o;
      e.classList.toggle('sel', inR(s, x));
      e.classList.toggle('hov', inR(h, x));
    }
  }

  function hover(i) {
    if (i === hov) return;
    hov = i;
    remark();
  }

  function toggle(i) {
    if (end[i] <= i + 1) return;
    collapsed[i] ^= 1;
    layoutTree();
    tree.setCount(nVis);
  }

  treeBox.addEventListener('click', e => {
    const row = e.target.closest('.row');
    if (!row) return;
    const i = +row.dataset.i;
    if (e.target.classList.contains('tg')) toggle(i);
    else select(i, false);
  });
  treeBox.addEventListener('dblclick', e => {
    const row = e.target.closest('.row');
    if (row) toggle(+row.dataset.i);
  });
  treeBox.addEventListener('mouseover', e => {
    const row = e.target.closest('.row');
    if (row) hover(+row.dataset.i);
  });
  hexBox.addEventListener('click', e => {
    const o = e.target.dataset && e.target.dataset.o;
    if (o === undefined || !curPane) return;
    const i = nodeAt(curPane, +o);
    document.body.dataset.clicked = o;
    if (i >= 0) select(i, true);
  });
  hexBox.addEventListener('mouseover', e => {
    const o = e.target.dataset && e.target.dataset.o;
    if (o !== undefined && curPane) hover(nodeAt(curPane, +o));
  });
  notes.addEventListener('click', e => {
    const f = e.target.closest('.finding');
    if (f && +f.dataset.line < N) select(+f.dataset.line, false);
  });
  paneSel.addEventListener('change', () => showPane(paneById.get(+paneSel.value)));
  bExpand.addEventListener('click', () => { collapsed.fill(0); layoutTree(); tree.setCount(nVis); });
  bCollapse.addEventListener('click', () => {
    for (let i = 0; i < N; i++) collapsed[i] = kind[i] === 112 && end[i] > i + 1 ? 1 : 0;
    layoutTree();
    tree.setCount(nVis);
    if (sel >= 0) reveal(sel);
  });
  document.addEventListener('keydown', e => {
    if (sel < 0 || e.target.tagName === 'SELECT') return;
    let l = 0, h = nVis - 1, r = 0;
    while (l <= h) {
      const m = (l + h) >> 1;
      if (vis[m] <= sel) { r = m; l = m + 1; } else h = m - 1;
    }
    if (e.key === 'ArrowDown' && r + 1 < nVis) select(vis[r + 1], false);
    else if (e.key === 'ArrowUp' && r > 0) select(vis[r - 1], false);
    else if (e.key === 'ArrowRight' && collapsed[sel]) toggle(sel);
    else if (e.key === 'ArrowLeft') {
      if (!collapsed[sel] && end[sel] > sel + 1) toggle(sel);
      else if (parent[sel] >= 0) select(parent[sel], false);
    } else return;
    e.preventDefault();
  });
  window.addEventListener('resize', () => { tree.render(); hex.render(); });

  tree.setCount(nVis);
  showPane(curPane);
  // For scripts that drive the page (the tests): the lines and their bytes.
  window.quelpix = {
    lines: N,
    text: i => text[i],
    span: i => { const g = rangeOf(i); return g ? { pane: g[0], level: paneById.get(g[0]).level, offset: g[1], length: g[2] - g[1], shown: shown[i] } : null; },
    reveal: i => { if (i >= 0 && i < N) reveal(i); },
    select: i => { if (i >= 0 && i < N) select(i, false); },
    showPane: id => { showPane(paneById.get(id)); },
    showOffset: (id, x) => { const p = paneById.get(id); showPane(p); hex.show(rowAt(p, x)); },
    loadMs: 0,
  };
  window.quelpix.loadMs = performance.now() - started;
  document.body.dataset.ready = '1';
})();
