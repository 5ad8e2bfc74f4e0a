#pragma once

// A graph's settings as bytes. docs/file-format.md describes them.

namespace tessaly::chart {

class Node;

/// Fills an empty stream.
void WriteStream(const Node& graph, Node& stream);

/// Gives a new graph the stream's settings and columns. A stream that is empty or not ours leaves it as it
/// is; a damaged one raises an error.
void ReadStream(const Node& stream, Node& graph);

} // namespace tessaly::chart
