#pragma once

#include <QByteArray>

namespace tessaly {

/// The names that a new file takes for a moment before it is moved into place of the file `name`:
/// ".NAME.~tessaly~" and a letter, one of a few, or, where that is longer than the file system takes, ".~", a
/// digest of the name, ".~tessaly~" and the letter. A process that is killed in that moment leaves it behind;
/// so few names cost the next save as little to look for in a folder of many files as in an empty one, and a
/// name that says whose it is keeps them apart from the files of users. Where all of them are taken, by saves
/// still being written or by files of another user, the tries after them take six random letters in place of
/// the one, which no later save looks for.
constexpr int pieceCount = 16;
constexpr int pieceTries = pieceCount + 16;

QByteArray PieceName(const QByteArray& name, int piece, long longestName);

/// The longest name that the file system of the open folder takes.
long LongestName(int folder);

/// Whether the name in the open folder is the open file.
bool SameFile(int folder, const QByteArray& name, int handle);

/// Removes what processes of this user left of their replacements of the file when they were killed. A
/// replacement that is being written is locked by its writer, so it stays, and so does a file of that name
/// that has other names too.
void RemoveDeadPieces(int folder, const QByteArray& name, long longestName);

} // namespace tessaly
