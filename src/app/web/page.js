// The page around the game: it starts the game once no other tab of it runs, shows what the
// player needs to know while the game is not on screen, offers the game for offline use and
// turns the browser's back gesture into the game's back key.
'use strict';

const texts = {
  en: {loading: 'Opening the zoo…', otherTab: 'The zoo is already open in another tab. Play there, or close that tab and the game starts here.', ended: 'Your zoo is saved. You can close this tab.', again: 'Play again', failed: 'The game could not start in this browser.', notKept: 'This browser did not keep your zoo. Play again and export it in the settings to keep a copy.'},
  de: {loading: 'Der Zoo öffnet…', otherTab: 'Der Zoo ist schon in einem anderen Tab geöffnet. Spiel dort weiter oder schließe den anderen Tab, dann startet das Spiel hier.', ended: 'Dein Zoo ist gespeichert. Du kannst diesen Tab schließen.', again: 'Weiterspielen', failed: 'Das Spiel kann in diesem Browser nicht starten.', notKept: 'Dieser Browser hat deinen Zoo nicht gespeichert. Spiel weiter und exportiere ihn in den Einstellungen, um eine Kopie zu behalten.'},
  fr: {loading: 'Ouverture du zoo…', otherTab: 'Le zoo est déjà ouvert dans un autre onglet. Jouez-y, ou fermez cet onglet et le jeu démarre ici.', ended: 'Votre zoo est sauvegardé. Vous pouvez fermer cet onglet.', again: 'Rejouer', failed: 'Le jeu ne peut pas démarrer dans ce navigateur.', notKept: 'Ce navigateur n’a pas conservé votre zoo. Rejouez et exportez-le dans les réglages pour en garder une copie.'},
  es: {loading: 'Abriendo el zoo…', otherTab: 'El zoo ya está abierto en otra pestaña. Juega allí o cierra esa pestaña y el juego empezará aquí.', ended: 'Tu zoo está guardado. Puedes cerrar esta pestaña.', again: 'Volver a jugar', failed: 'El juego no puede iniciarse en este navegador.', notKept: 'Este navegador no ha guardado tu zoo. Vuelve a jugar y expórtalo en los ajustes para guardar una copia.'},
  pt: {loading: 'A abrir o zoo…', otherTab: 'O zoo já está aberto noutro separador. Joga lá, ou fecha esse separador e o jogo começa aqui.', ended: 'O teu zoo está guardado. Podes fechar este separador.', again: 'Jogar outra vez', failed: 'O jogo não consegue arrancar neste navegador.', notKept: 'Este navegador não guardou o teu zoo. Joga outra vez e exporta-o nas definições para guardar uma cópia.'},
  it: {loading: 'Apertura dello zoo…', otherTab: 'Lo zoo è già aperto in un’altra scheda. Gioca lì, oppure chiudi quella scheda e il gioco parte qui.', ended: 'Il tuo zoo è salvato. Puoi chiudere questa scheda.', again: 'Gioca ancora', failed: 'Il gioco non può partire in questo browser.', notKept: 'Questo browser non ha conservato il tuo zoo. Gioca ancora ed esportalo nelle impostazioni per tenerne una copia.'},
  ru: {loading: 'Зоопарк открывается…', otherTab: 'Зоопарк уже открыт в другой вкладке. Играйте там или закройте ту вкладку, и игра начнётся здесь.', ended: 'Ваш зоопарк сохранён. Эту вкладку можно закрыть.', again: 'Играть снова', failed: 'Игра не может запуститься в этом браузере.', notKept: 'Этот браузер не сохранил ваш зоопарк. Играйте снова и экспортируйте его в настройках, чтобы сохранить копию.'},
};
const language = (navigator.languages || [navigator.language || 'en'])
    .map(l => String(l).slice(0, 2).toLowerCase()).find(l => texts[l]) || 'en';
const say = texts[language];

const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const noticeButton = document.getElementById('notice-button');

function showNotice(text, button) {
  noticeText.textContent = text;
  noticeButton.hidden = !button;
  if (button) {
    noticeButton.textContent = button.text;
    noticeButton.onclick = button.onClick;
  }
  notice.hidden = false;
}

// Arguments for the program from the address, as ?arg=--lang&arg=German (used by the tests).
const programArguments = new URLSearchParams(location.search).getAll('arg');

function startGame() {
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: programArguments,
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onGameStarted() {
      window.zooFirstFrameMs = performance.now();
      notice.hidden = true;
    },
    // The quit: once the last saves are stored, the page says so and offers to play on. Saves
    // the browser did not keep are not called saved.
    onGameEnded() {
      Module.zooStore(stored => showNotice(stored ? say.ended : Module.zooNotKept || say.notKept,
                                           {text: say.again, onClick: () => location.reload()}));
    },
    // The game's own notice, in the player's language, over the game until its button is pressed.
    zooShowNotice(text, button) {
      Module.zooNotKept = text;
      showNotice(text, {text: button, onClick: () => { notice.hidden = true; }});
    },
    onAbort() { showNotice(say.failed); },
  };
  const script = document.createElement('script');
  script.src = 'zoo.js';
  script.onerror = () => showNotice(say.failed);
  document.body.appendChild(script);
}

// One tab plays at a time, so two tabs never write over each other's progress. Without the
// Web Locks API (an old browser) the game just starts.
function startWhenAlone() {
  if (!navigator.locks) {
    startGame();
    return;
  }
  navigator.locks.request('zoo-game', {ifAvailable: true}, lock => {
    if (lock) return holdAndStart();
    showNotice(say.otherTab);
    // Starts here as soon as the other tab closes.
    return navigator.locks.request('zoo-game', () => holdAndStart());
  });
}

function holdAndStart() {
  startGame();
  return new Promise(() => {});  // held for the life of the page
}

// Text pasted into the page (Ctrl+V) is the clipboard the game's save import reads.
addEventListener('paste', event => {
  const text = event.clipboardData && event.clipboardData.getData('text/plain');
  if (text && window.Module) Module.zooPastedText = text;
});

// The browser's back gesture is the game's back key: every back comes back to this page.
history.pushState({zoo: true}, '');
addEventListener('popstate', () => {
  if (window.Module && Module._zoo_press_back) Module._zoo_press_back();
  history.pushState({zoo: true}, '');
});

if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}

showNotice(say.loading);
startWhenAlone();
