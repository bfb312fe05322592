#!/usr/bin/env python3
"""Writes the ten maze files of data/maze/ (maze-0.txt ... maze-9.txt).

Each maze is a perfect maze (one way between any two cells) carved with a bias for straight
corridors, so that every stage has a straight run where a ball can be pushed into its hole.
The route from the spawn to the end point is cut by the stage doors; each stage gets its ball
and hole, coins are spread over the cells, and from maze index 4 on sweeping obstacles stand
on the route. The format is described in docs/maze.md. Run it again only to start the mazes
over: the files are the game's data, edited by hand afterwards if need be.
"""
import os
import random
import sys

SIZES = [9, 10, 12, 13, 14, 16, 17, 18, 20, 21]
STAGES = [1, 1, 2, 2, 2, 3, 3, 3, 4, 4]
COINS = [5, 6, 7, 8, 9, 10, 11, 12, 13, 14]
OBSTACLES = [0, 0, 0, 0, 2, 2, 3, 3, 4, 5]
DIRS = [(-1, 0), (1, 0), (0, -1), (0, 1)]


def carve(n, rng):
    open_edges = set()
    seen = {(n - 1, 0)}
    stack = [((n - 1, 0), None)]
    while stack:
        cell, last = stack[-1]
        options = [d for d in DIRS if (cell[0] + d[0], cell[1] + d[1]) not in seen
                   and 0 <= cell[0] + d[0] < n and 0 <= cell[1] + d[1] < n]
        if not options:
            stack.pop()
            continue
        if last in options and rng.random() < 0.6:
            d = last
        else:
            d = rng.choice(options)
        nxt = (cell[0] + d[0], cell[1] + d[1])
        open_edges.add(frozenset((cell, nxt)))
        seen.add(nxt)
        stack.append((nxt, d))
    return open_edges


def neighbours(cell, n, edges, shut=frozenset()):
    for d in DIRS:
        nxt = (cell[0] + d[0], cell[1] + d[1])
        e = frozenset((cell, nxt))
        if e in edges and e not in shut:
            yield nxt


def bfs(start, n, edges, shut=frozenset()):
    prev = {start: None}
    order = [start]
    for cell in order:
        for nxt in neighbours(cell, n, edges, shut):
            if nxt not in prev:
                prev[nxt] = cell
                order.append(nxt)
    return prev, order


def straight_runs(region, edges, length):
    runs = []
    for a in region:
        for d in DIRS:
            cells = [(a[0] + d[0] * i, a[1] + d[1] * i) for i in range(length)]
            if all(c in region for c in cells) and all(
                    frozenset((cells[i], cells[i + 1])) in edges for i in range(length - 1)):
                runs.append(cells)
    return runs


def make(index, seed):
    rng = random.Random(seed)
    n = SIZES[index]
    edges = carve(n, rng)
    spawn = (n - 1, 0)
    prev, order = bfs(spawn, n, edges)
    end = order[-1]
    path = [end]
    while prev[path[-1]] is not None:
        path.append(prev[path[-1]])
    path.reverse()
    k = STAGES[index]
    cuts = [round(len(path) * (i + 1) / (k + 1)) for i in range(k)]
    doors = [frozenset((path[c - 1], path[c])) for c in cuts]
    shut = set(doors)
    used = {spawn, end}
    for c in cuts:
        used.update((path[c - 1], path[c]))
    owner = path[-2]
    used.add(owner)
    balls, holes, lines = [], [], set()
    starts = [spawn] + [path[c] for c in cuts]
    for stage in range(k):
        _, region = bfs(starts[stage], n, edges, shut)
        region = set(region) - used
        start = starts[stage]
        # The lion must reach the cell behind the ball without passing the ball or its hole.
        def reachable(run):
            seen, todo = {start}, [start]
            while todo:
                cell = todo.pop()
                for nxt in neighbours(cell, n, edges, shut):
                    if nxt not in seen and nxt not in run[1:]:
                        seen.add(nxt)
                        todo.append(nxt)
            return run[0] in seen
        runs = [r for r in straight_runs(region, edges, 4) if reachable(r)] or \
            [r for r in straight_runs(region, edges, 3) if reachable(r)]
        if not runs:
            return None
        run = rng.choice(runs)
        balls.append(run[1])
        holes.append(run[-1])
        used.update(run)
        lines.update(run)
    route = [c for c in path[2:-2] if c not in used]
    if len(route) < OBSTACLES[index]:
        return None
    obstacles = rng.sample(route, OBSTACLES[index]) if OBSTACLES[index] else []
    used.update(obstacles)
    free = [c for c in order if c not in used]
    coins = rng.sample(free, COINS[index])

    size = 2 * n + 1
    grid = [["#"] * size for _ in range(size)]
    for r in range(n):
        for c in range(n):
            grid[2 * r + 1][2 * c + 1] = "."
    for e in edges:
        a, b = tuple(e)
        grid[a[0] + b[0] + 1][a[1] + b[1] + 1] = "D" if e in shut else "."
    marks = {spawn: "S", end: "E", owner: "O"}
    for b in balls:
        marks[b] = "B"
    for h in holes:
        marks[h] = "H"
    for c in coins:
        marks[c] = "C"
    for o in obstacles:
        marks[o] = "X"
    for (r, c), m in marks.items():
        grid[2 * r + 1][2 * c + 1] = m
    return n, k, ["".join(row) for row in grid]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "maze")
    os.makedirs(out, exist_ok=True)
    for index in range(10):
        seed = 1000 + index
        made = make(index, seed)
        while made is None:
            seed += 100
            made = make(index, seed)
        n, k, rows = made
        with open(os.path.join(out, f"maze-{index}.txt"), "w") as f:
            f.write(f"// Maze {index + 1}: {n}x{n} cells, {k} ball-and-door "
                    f"stage{'s' if k > 1 else ''}, {COINS[index]} coins.\n")
            f.write("cell 3.5\nwall 0.5\n")
            if OBSTACLES[index]:
                f.write("obstacleSpeed 40\n")
            f.write("\n".join(rows) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
