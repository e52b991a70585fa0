// A file the player picks, read only when it can be a text the page reads: not empty, not
// larger than any history (the core's own limit, kMaxHistoryBytes in draws/draws_csv.h, kept
// here as the same figure), and UTF-8 text rather than a photo or other bytes. The
// core then reads the text itself and names any line it refuses.

export const LARGEST_TEXT_FILE = 2 * 1024 * 1024;

const megabytes = (bytes) => `${(bytes / (1024 * 1024)).toFixed(1)} MB`;

// {text} or {message}, the message naming the file and what is wrong with it; `kind` says
// what the file should be, such as 开奖文件.
export async function readTextFile(file, kind) {
  if (file.size === 0) {
    return { message: `文件${file.name}是空的，不是${kind}。` };
  }
  if (file.size > LARGEST_TEXT_FILE) {
    return { message: `文件${file.name}有${megabytes(file.size)}，${kind}不会超过${megabytes(LARGEST_TEXT_FILE)}，未读取。` };
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  let text;
  try {
    text = new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    text = null;
  }
  // A photo or a program is not UTF-8, or holds the zero bytes no text has.
  if (text === null || text.includes('\0')) {
    return { message: `文件${file.name}不是UTF-8编码的文本，不是${kind}。` };
  }
  return { text };
}
