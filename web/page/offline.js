// On a web host, the site's page keeps itself for use offline through the service worker
// beside it. The page opened from disk, or put up alone without the site's files, links no
// manifest: it registers nothing and asks its host for nothing more.
export function keepForOffline() {
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)
      || !document.querySelector('link[rel="manifest"]')) {
    return;
  }
  // Without the worker the page works as ever, only not offline; nothing to tell the player.
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
