-- The bill list's area: no tables of its own; its bills, payment lines,
-- history and rights live in the tables of schema.sql (seed billlist.json).
CREATE TABLE IF NOT EXISTS billlist_area (id INTEGER PRIMARY KEY);
