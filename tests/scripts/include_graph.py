#!/usr/bin/env python3
"""Fails when the #include "..." lines of src/ form a cycle, and prints it.

Every file under src/ is a node; `#include "NAME"` is an edge to NAME looked
up beside the including file, then in src/ (the one include directory the
build gives). Lines inside #if count too: a cycle that one configuration
closes is still a cycle. Every header says #pragma once, so a compiler never
reports a cycle: one of its headers then sees the other's declarations or
not by the order of includes in whichever file came first.

Usage: include_graph.py [--components] [QUELPIX_BINARY]
  (the binary, which CTest passes, is not used)
  --components  only the modules: joins X.h and X.cpp of one directory into
                one node, so a header is one with the file that implements
                it, and prints every set of them that reach each other, with
                a shortest cycle through each. Without it both checks run,
                files and then modules; either cycle exits 1.
Environment: QUELPIX_SOURCE_DIR, the top of the source tree (default: two
levels up).
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def read_graph(src):
    files = []
    for root, dirs, names in os.walk(src):
        dirs.sort()
        files += [os.path.join(root, n) for n in sorted(names) if n.endswith(SUFFIXES)]
    graph = {}
    for path in files:
        node = os.path.relpath(path, src)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        edges = []
        for name in INCLUDE.findall(text):
            for base in (os.path.dirname(path), src):
                target = os.path.normpath(os.path.join(base, name))
                if os.path.isfile(target):
                    edges.append(os.path.relpath(target, src))
                    break
        graph[node] = sorted(set(edges))
    return graph


def components(graph):
    """The same graph with X.h and X.cpp of one directory as the node X."""
    def comp(node):
        return os.path.splitext(node)[0]
    out = collections.defaultdict(set)
    for node, edges in graph.items():
        out[comp(node)].update(comp(e) for e in edges if comp(e) != comp(node))
    return {n: sorted(e) for n, e in out.items()}


def strongly_connected(graph):
    """Tarjan's sets of nodes that reach each other, iteratively."""
    index, low, on_stack, stack, sets = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(graph.get(start, ())))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(graph.get(nxt, ()))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    m = stack.pop()
                    on_stack.discard(m)
                    members.append(m)
                    if m == node:
                        break
                if len(members) > 1 or node in graph.get(node, ()):
                    sets.append(sorted(members))
    return sets


def shortest_cycle(graph, members):
    """A shortest cycle within one strongly connected set, as a node list."""
    inside = set(members)
    best = None
    for start in members:
        prev = {start: None}
        queue = collections.deque([start])
        found = None
        while queue and found is None:
            node = queue.popleft()
            for nxt in graph.get(node, ()):
                if nxt not in inside:
                    continue
                if nxt == start:
                    found = node
                    break
                if nxt not in prev:
                    prev[nxt] = node
                    queue.append(nxt)
        if found is None:
            continue
        path = [found]
        while prev[path[-1]] is not None:
            path.append(prev[path[-1]])
        path.reverse()
        if best is None or len(path) < len(best):
            best = path
    return best + [best[0]]


def check(src, by_component):
    graph = read_graph(src)
    if by_component:
        graph = components(graph)
    sets = strongly_connected(graph)
    what = "components" if by_component else "files"
    for members in sets:
        print("cycle among %d %s: %s" % (len(members), what, " ".join(members)))
        print("  shortest: " + " -> ".join(shortest_cycle(graph, members)))
    edges = sum(len(e) for e in graph.values())
    print("include graph of src/: %d %s, %d edges, %s" %
          (len(graph), what, edges, "%d cycles" % len(sets) if sets else "no cycle"))
    return 1 if sets else 0


def main():
    args = sys.argv[1:]
    top = os.path.abspath(os.environ.get("QUELPIX_SOURCE_DIR") or
                          os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    src = os.path.join(top, "src")
    if "--components" in args:
        return check(src, True)
    # Under CTest: files first, then the modules they make up.
    return check(src, False) | check(src, True)


if __name__ == "__main__":
    sys.exit(main())
