// A host that takes every connection on a port and never answers, as a network does that
// is there but carries nothing: the browser waits on it until it gives up by itself.
import { createServer } from 'node:net';

export async function holdPort(port) {
  const sockets = new Set();
  let accepted = 0;
  const server = createServer((socket) => {
    accepted += 1;
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((listening) => server.listen(port, '127.0.0.1', listening));
  return {
    accepted: () => accepted,
    stop: () => new Promise((stopped) => {
      sockets.forEach((socket) => socket.destroy());
      server.close(stopped);
    }),
  };
}
