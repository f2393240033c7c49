-- The score database that ships beside the program: one row per finished
-- game that scored points. The column order is part of the format: the
-- score window reads its rows by position.
CREATE TABLE Scores (
  Idx INTEGER,
  Name TEXT,
  Score INTEGER,
  Date TEXT,
  Game TEXT
);

-- The last record number (the highest Idx).
CREATE INDEX ScoresByIdx ON Scores (Idx);
-- A student's list, highest score first.
CREATE INDEX ScoresByNameScore ON Scores (Name, Score);
-- A student's best score in one game.
CREATE INDEX ScoresByNameGameScore ON Scores (Name, Game, Score);
