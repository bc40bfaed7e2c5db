/*
 * Supplies the stylesheet and the script that the pages share, each as one text. SiteCss() appends
 * a rule per cell colour to a fixed sheet, while SiteJs() returns a fixed script. The two depend
 * on each other: the script sets the classes "picking" and "picked", which the sheet turns into
 * dimmed and thickened chart lines, and it reads the position the sheet gives to a menu to decide
 * how to place its list. A class or attribute renamed in one has to be renamed in the other and in
 * the code that writes the HTML.
 */
#include "site/SiteStyle.h"

#include "site/HtmlText.h"

namespace orbisk {

// The map's keys are class names without the dot. They go into the sheet unchanged, so each has to
// be valid as a CSS class and match the class set on the cells. QMap is walked in key order, so
// the same colours always give the same text, and an empty map gives the fixed sheet alone.
QString SiteCss(const QMap<QString, Rgb> &colours)
{
    // .grid-wrap is the scrolling box, so sticky cells hold to its edges and not to the page's.
    // Their layers are 1 for the name column, 2 for the header row and 3 for the corner, which
    // must cover both. The media rules have the same specificity as the rules they change and win
    // by coming later, so they stay at the end. Up to 1100px a menu is static, and its list is
    // placed against the header, which is therefore positioned at every width. The :target rules
    // highlight a chart line named in the address even without the script.
    QString css = QStringLiteral(R"css(*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:15px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",Arial,sans-serif;color:#111;background:#f6f6f4}
a{color:#0645ad}
header.top{position:sticky;top:0;z-index:10;display:flex;flex-wrap:wrap;align-items:center;gap:.3rem .6rem;padding:.4rem .6rem;background:#800000;color:#fff;box-shadow:0 1px 4px rgba(0,0,0,.3)}
header.top a.home{color:#fff;font-weight:bold;text-decoration:none;margin-right:auto;padding:.3rem 0}
nav.menus{display:flex;flex-wrap:wrap;gap:.3rem}
details.menu{position:relative}
details.menu>summary,a.menu-link{display:block;list-style:none;cursor:pointer;padding:.4rem .7rem;border-radius:4px;background:rgba(255,255,255,.16);color:#fff;white-space:nowrap;text-decoration:none}
details.menu>summary::-webkit-details-marker{display:none}
details.menu>summary::after{content:" \25BE"}
details.menu[open]>summary{background:#fff;color:#800000}
a.menu-link[aria-current]{background:#fff;color:#800000}
details.menu ul{position:absolute;right:0;top:100%;z-index:20;margin:.25rem 0 0;padding:.3rem 0;list-style:none;min-width:13rem;max-height:calc(100vh - 4rem);overflow:auto;overscroll-behavior:contain;background:#fff;border:1px solid #bbb;border-radius:4px;box-shadow:0 6px 16px rgba(0,0,0,.25)}
details.menu li a{display:block;padding:.5rem .9rem;color:#111;text-decoration:none;white-space:nowrap}
details.menu li a:hover,details.menu li a:focus{background:#eee}
details.menu li a[aria-current]{font-weight:bold;background:#e6eefc}
main{padding:.5rem .7rem 1.5rem;max-width:100%}
h1{font-size:1.4rem;margin:.4rem 0 .2rem}
h2{font-size:1.1rem;margin:1.2rem 0 .4rem}
.sub{margin:0 0 .7rem;color:#555}
footer{padding:.8rem;color:#666;font-size:.85rem;border-top:1px solid #ddd}
.grid-wrap{width:fit-content;overflow:auto;-webkit-overflow-scrolling:touch;max-width:100%;max-height:calc(100vh - 4.5rem);margin:.4rem 0 1.1rem;border:1px solid #aaa;background:#fff}
.grid-wrap.rules,.grid-wrap.lines{max-height:none}
table.grid{border-collapse:separate;border-spacing:0;font-variant-numeric:tabular-nums}
.grid th,.grid td{padding:.22rem .45rem;border-right:1px solid #d4d4d4;border-bottom:1px solid #d4d4d4;text-align:center;white-space:pre;background:#fff}
.grid th,.grid td.fx{background:#f0f0f0}
.grid thead th{font-weight:bold}
.grid tbody th{font-weight:normal}
.grid [data-n]{position:sticky;left:0;z-index:1;text-align:left;box-shadow:1px 0 0 #999}
.grid thead th{position:sticky;top:0;z-index:2;box-shadow:0 1px 0 #999}
.grid thead th[data-n]{z-index:3;box-shadow:1px 1px 0 #999}
.grid th a{color:inherit;text-decoration:underline dotted}
table.lines td.fx,table.lines th{background:#fff}
table.lines td:nth-child(2),table.lines td:nth-child(5){color:#800000;font-weight:bold;text-align:right}
table.rules td{white-space:pre-wrap;text-align:left;min-width:16rem;max-width:60rem}
table.rules th{vertical-align:top}
table.counters{border-collapse:collapse}
table.counters th{text-align:left;font-weight:normal;padding:.2rem .8rem .2rem 0}
table.counters td{padding:.2rem .5rem;white-space:pre}
table.counters td:nth-child(2){color:#800000;font-weight:bold;text-align:right}
.player{display:flex;flex-wrap:wrap;gap:1rem;align-items:flex-start}
.player img.photo{max-width:min(100%,260px);height:auto;border:1px solid #aaa;background:#fff}
.player .facts p{margin:.3rem 0;font-size:1.15rem}
.player .facts b{color:#800000;white-space:pre}
.player img.arrow{height:1.4em;vertical-align:middle}
p.label{font-weight:bold}
nav.toc{display:flex;flex-wrap:wrap;gap:.3rem .8rem;margin:.3rem 0}
.pictures{display:flex;flex-wrap:wrap;gap:.8rem;margin:.8rem 0}
.pictures figure{margin:0;max-width:min(100%,340px);background:#fff;border:1px solid #ccc;padding:.3rem}
.pictures img{display:block;max-width:100%;height:auto}
.pictures figcaption{padding:.3rem .1rem 0;font-size:.95rem}
figure.chart{margin:.8rem 0 1.4rem}
figure.chart figcaption{font-weight:bold;margin:.2rem 0}
.plot-wrap{overflow-x:auto;-webkit-overflow-scrolling:touch}
.plot-in{display:grid;min-width:560px;background:#fff;border:1px solid #aaa}
.plot-in>svg{grid-area:1/1;display:block;height:auto}
svg.plot{width:100%}
svg.yaxis{position:sticky;left:0;z-index:1;width:7%;align-self:start;pointer-events:none}
svg.yaxis rect{fill:#fff}
svg.plot .wall{fill:#fff;stroke:#888}
svg.plot .axis line{stroke:#ddd;stroke-width:1}
.plot-in .axis text{font-size:13px;fill:#333}
.plot-in .yl{text-anchor:end;dominant-baseline:middle}
svg.plot .xl,svg.plot .at{text-anchor:middle}
svg.plot .at{font-style:italic}
svg.plot .at.yt{text-anchor:start}
svg.plot polyline{fill:none;stroke-linejoin:round}
svg.plot g.s:hover polyline,svg.plot g.s.picked polyline,svg.plot g.s:target polyline{stroke-width:4}
svg.plot g.s:hover polyline.o,svg.plot g.s.picked polyline.o,svg.plot g.s:target polyline.o{stroke-width:6}
svg.plot.picking g.s:not(.picked){opacity:.12}
svg.plot:has(g.s:target) g.s:not(:target){opacity:.12}
ol.legend{display:flex;flex-wrap:wrap;gap:.1rem .3rem;list-style:none;margin:.3rem 0 0;padding:.3rem;background:#e1e1e1}
ol.legend a{display:inline-flex;align-items:center;gap:.3rem;padding:.2rem .35rem;color:#111;text-decoration:none;border-radius:3px}
ol.legend a:hover,ol.legend a:focus,ol.legend a.picked{background:#fff}
ol.legend svg.key{width:24px;height:12px;flex:none}
ul.plain{padding-left:1.2rem}
ul.columns{columns:14rem;padding-left:1.2rem}
ul.columns a{display:inline-block;min-height:24px;padding:.15rem 0}
ul.key{display:flex;flex-wrap:wrap;gap:.2rem 1rem;list-style:none;margin:.3rem 0;padding:0;font-size:.9rem}
ul.key li{display:flex;align-items:center;gap:.35rem}
ul.key .sw{display:inline-block;width:1.1rem;height:1.1rem;border:1px solid #777}
section.part{display:inline-block;vertical-align:top;max-width:100%;margin-right:1.5rem}
section.part .side{display:flex;flex-wrap:wrap;gap:0 1.2rem;align-items:flex-start}
section.part h3{font-size:1rem;margin:.5rem 0 0}
h2[id]{scroll-margin-top:4.5rem}
ul.seasons{list-style:none;padding:0}
ul.seasons li{margin:.35rem 0}
ul.seasons b{display:inline-block;min-width:4.5rem}
.links a{margin-right:.6rem;white-space:nowrap;line-height:1.9}
.notes{background:#fff4e0;border:1px solid #e0b060;padding:.4rem .8rem}
@media (max-width:1100px){
details.menu{position:static}
details.menu ul{top:auto;left:.4rem;right:.4rem;min-width:0;max-height:min(70vh,calc(100vh - 8rem))}
}
@media (max-width:640px){
header.top{position:relative}
nav.menus{width:100%}
h1{font-size:1.25rem}
table.lines th,table.lines td{padding:.2rem .3rem;white-space:nowrap;font-size:.9rem}
table.lines th{white-space:normal}
}
)css");
    // Two classes: a cell's colour wins over the plain cell backgrounds above.
    for (auto it = colours.constBegin(); it != colours.constEnd(); ++it) {
        // One line per colour, ending in a line break. A colour that IsDarkColour() reports as
        // dark also gets white text, to keep the cell readable; for the others %3 is empty and the
        // cell keeps the text colour it would have anyway.
        css += QStringLiteral(".grid .%1{background:%2%3}\n")
                   .arg(it.key(), CssColour(it.value()),
                        IsDarkColour(it.value()) ? QStringLiteral(";color:#fff") : QString());
    }
    return css;
}

// In a chart's legend, `pinned` belongs to one entry. Hovering or focusing highlights its line,
// and leaving with the mouse falls back to `pinned`, so a clicked line stays highlighted until it
// is clicked again or its entry loses focus. The click's default is prevented, since it would jump
// to the line and set the :target rules working as well. An entry whose line or chart is not found
// returns before any listener is added and stays an ordinary link.
QString SiteJs()
{
    // place() clears its inline styles first, so that it measures what the sheet alone gives. With
    // a bar 1000 wide, a list 240 wide and a button at 900, the list starts at min(900, 1000 - 240
    // - 6) = 754. The limit of 640 here must match the sheet's media rule. Closing the other menus
    // fires their toggle events too, which end at the test of d.open. toNewest() may run twice: a
    // column 300 beyond the edge scrolls by 308 and then lies 8 inside, so the second run moves
    // nothing unless the layout has changed.
    return QStringLiteral(R"js("use strict";
document.addEventListener("DOMContentLoaded", function () {
  document.querySelectorAll("ol.legend a").forEach(function (a) {
    var line = document.getElementById(a.getAttribute("href").slice(1));
    var plot = line && line.closest("svg.plot");
    if (!plot) return;
    var pinned = false;
    function pick(on) {
      plot.classList.toggle("picking", on);
      line.classList.toggle("picked", on);
      a.classList.toggle("picked", on);
    }
    a.addEventListener("mouseenter", function () { pick(true); });
    a.addEventListener("mouseleave", function () { pick(pinned); });
    a.addEventListener("focus", function () { pick(true); });
    a.addEventListener("blur", function () { pinned = false; pick(false); });
    a.addEventListener("click", function (e) { e.preventDefault(); pinned = !pinned; pick(pinned); });
  });
  var menus = document.querySelectorAll("details.menu");
  // An open list stays on the screen: under its button, as far right as fits, and no taller
  // than the room below it.
  function place(d) {
    var list = d.querySelector("ul");
    if (!list) return;
    list.style.left = list.style.right = list.style.minWidth = list.style.maxHeight = "";
    var bar = d.closest("header");
    if (bar && getComputedStyle(d).position === "static" && window.innerWidth > 640) {
      list.style.right = "auto";
      list.style.minWidth = "13rem";
      var room = bar.getBoundingClientRect();
      var left = d.getBoundingClientRect().left - room.left;
      left = Math.max(6, Math.min(left, room.width - list.offsetWidth - 6));
      list.style.left = left + "px";
    }
    var top = list.getBoundingClientRect().top;
    list.style.maxHeight = Math.max(120, window.innerHeight - top - 8) + "px";
  }
  menus.forEach(function (d) {
    d.addEventListener("toggle", function () {
      if (!d.open) return;
      menus.forEach(function (o) { if (o !== d) o.open = false; });
      place(d);
    });
  });
  // A wide season table opens at its newest match day (again once pictures and fonts are in).
  function toNewest() {
    document.querySelectorAll(".grid-wrap th[data-newest]").forEach(function (th) {
      var wrap = th.closest(".grid-wrap");
      var box = wrap.getBoundingClientRect();
      var beyond = th.getBoundingClientRect().right - (box.left + wrap.clientWidth);
      if (beyond > 0) wrap.scrollLeft += beyond + 8;
    });
  }
  toNewest();
  window.addEventListener("load", toNewest);
  document.addEventListener("click", function (e) {
    menus.forEach(function (d) { if (d.open && !d.contains(e.target)) d.open = false; });
  });
});
)js");
}

} // namespace orbisk
