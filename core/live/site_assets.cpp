// The script keeps a page current without a server of its own. On the live
// server the change events say when the regatta changed; a page that shows
// results (a group's, or the board's) then asks for the JSON it was built
// from and reloads only when that differs from the fingerprint it carries,
// so that a finish in one group reloads none of the others' readers. Where
// there are no events (a web host, a CDN) it asks every 30 s; a page
// without results reloads every minute there. Without script a page reloads
// itself every 30 s. A tap on an explained score shows its explanation.
#include "core/live/site_assets.h"

namespace trg::core {
namespace {

constexpr std::string_view kStyle = R"(*{box-sizing:border-box}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:#111;background:#fff}
header{background:#0b3d6b;color:#fff;padding:.6em 1em}
header a{color:#fff}
h1{font-size:1.3em;margin:0}
h2{font-size:1.1em;margin:1em 0 .4em}
main{padding:.5em 1em 2em}
p.meta{color:#555;font-size:.9em;margin:.3em 0}
p.protest{font-weight:bold;margin:.3em 0}
ul.groups{list-style:none;padding:0}
ul.groups li{margin:.4em 0;font-size:1.1em}
.scroll{overflow-x:auto}
table{border-collapse:collapse;font-size:.95em}
th,td{padding:.25em .45em;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}
th{background:#eef3f8;position:sticky;top:0}
td.name,th.name{text-align:left;white-space:normal;min-width:9em}
td.total{font-weight:bold}
.discard{color:#777}
td.explained{cursor:pointer}
td.explained sup{color:#0b3d6b;font-size:.7em}
ol.notes{font-size:.85em;color:#333;padding-left:2em}
#explain{position:fixed;left:.5em;right:.5em;bottom:.5em;background:#0b3d6b;color:#fff;padding:.7em 1em;
border-radius:.4em;display:none;box-shadow:0 2px 8px rgba(0,0,0,.4)}
#explain.shown{display:block}
@media (max-width:480px){main{padding:.4em .3em}table{font-size:.82em}th,td{padding:.2em .25em}
td.name,th.name{min-width:0;white-space:normal}}
.board{background:#000;color:#fff;padding:1vh 2vw;min-height:100vh;overflow:hidden}
.board h1{font-size:min(4.5vh,3vw);margin:0}
.board h2{font-size:min(4vh,2.6vw);margin:.3em 0}
.board table{width:100%;font-size:min(3.2vh,1.6vw)}
.board td.name{white-space:nowrap}
.board th{background:#222;color:#fff}
.board p.protest{font-size:min(3.6vh,2.2vw);color:#ffd54f}
.board td,.board th{border-bottom:1px solid #444}
.board .discard{color:#aaa}
.js .slide{display:none}
.js .slide.shown{display:block}
)";

constexpr std::string_view kScript = R"((function () {
  var root = document.documentElement;
  root.className += ' js';
  var data = root.getAttribute('data-json');
  var shown = root.getAttribute('data-fingerprint');
  var script = document.currentScript;
  var base = script ? script.src.replace(/[^\/]*$/, '') : '';
  var web = /^https?:$/.test(location.protocol);
  function fingerprint(text) {
    var bytes = new TextEncoder().encode(text);
    var hash = 0x811c9dc5;
    for (var i = 0; i < bytes.length; i++) { hash = Math.imul(hash ^ bytes[i], 16777619) >>> 0; }
    return ('0000000' + hash.toString(16)).slice(-8);
  }
  function check() {
    if (!data) { location.reload(); return; }
    fetch(data, { cache: 'no-cache' }).then(function (answer) {
      return answer.ok ? answer.text() : null;
    }).then(function (text) {
      if (text !== null && fingerprint(text) !== shown) { location.reload(); }
    }, function () {});
  }
  var polling = null;
  function poll() {
    if (!polling) { polling = setInterval(check, data ? 30000 : 60000); }
  }
  if (web && window.EventSource) {
    var seen = null;
    var events = new EventSource(base + 'api/events');
    events.onmessage = function (event) {
      if (seen === null && !data) { seen = event.data; return; }
      if (event.data !== seen) { seen = event.data; check(); }
    };
    events.onerror = function () { if (events.readyState === 2) { poll(); } };
  } else if (web) {
    poll();
  }
  // A tap on an explained score shows why; a tap elsewhere hides it.
  var box = null;
  document.addEventListener('click', function (event) {
    var cell = event.target.closest ? event.target.closest('[data-explain]') : null;
    if (!box) {
      box = document.createElement('div');
      box.id = 'explain';
      box.setAttribute('role', 'status');
      document.body.appendChild(box);
    }
    box.textContent = cell ? cell.getAttribute('data-explain') : '';
    box.className = cell ? 'shown' : '';
  });
  var slides = document.querySelectorAll('.slide');
  if (slides.length === 0) { return; }
  var match = /[?&]seconds=(\d+)/.exec(location.search);
  var seconds = match ? Math.max(3, parseInt(match[1], 10)) : 15;
  var current = 0;
  slides[0].className += ' shown';
  setInterval(function () {
    slides[current].className = slides[current].className.replace(' shown', '');
    current = (current + 1) % slides.length;
    slides[current].className += ' shown';
  }, seconds * 1000);
})();
)";

}  // namespace

std::string_view SiteStyle() { return kStyle; }
std::string_view SiteScript() { return kScript; }

}  // namespace trg::core
