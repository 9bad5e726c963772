-- The settings module's server side: the local server's cloud-sync
-- properties (one text), the public address of scan ordering, the fan
-- service's binding codes with the status answers a test lines up, and the
-- upstream code sets that the local server downloads from the hotel system.
CREATE TABLE pos_sync_properties (
  id INTEGER PRIMARY KEY,
  properties VARCHAR(255)
);

CREATE TABLE pos_wechat_url (
  id INTEGER PRIMARY KEY,
  server_code VARCHAR(255),
  server_ip VARCHAR(255),
  port VARCHAR(255)
);

CREATE TABLE plumora_link (
  scene_id INTEGER PRIMARY KEY,
  hotel_group_id VARCHAR(255),
  hotel_id VARCHAR(255),
  user_code VARCHAR(255),
  expire_seconds INTEGER,
  bound VARCHAR(255),
  pop_after VARCHAR(255)
);

-- the status answers of getLinkStatus, lowest id first, each answered once
CREATE TABLE plumora_link_status (
  id INTEGER PRIMARY KEY,
  result_code VARCHAR(255)
);

CREATE TABLE upstream_code_base (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  parent_code VARCHAR(255),
  code VARCHAR(255),
  descript VARCHAR(255),
  list_order VARCHAR(255)
);

CREATE TABLE upstream_user (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  code VARCHAR(255),
  name VARCHAR(255),
  password VARCHAR(255)
);

CREATE TABLE upstream_pos_pccode (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  code VARCHAR(255),
  descript VARCHAR(255),
  exp3 VARCHAR(255)
);
