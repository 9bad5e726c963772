-- The night audit and the local server's data: the business dates the
-- audits moved on to (the latest is the server's date; none: the seed's),
-- the audit steps recorded per date, the records not yet uploaded to the
-- cloud, the upstream reservations and bill formats the local server
-- downloads, and the menu pictures packed for the tablets.
CREATE TABLE pos_biz_date (
  id INTEGER PRIMARY KEY,
  biz_date DATETIME
);

-- step: "prepare", "begin_check", "close"; biz_date "YYYY-MM-DD"
CREATE TABLE pos_audit_step (
  id INTEGER PRIMARY KEY,
  biz_date VARCHAR(255),
  step VARCHAR(255)
);

-- upload_refused "T": the cloud refuses the record, it stays unsynchronised
CREATE TABLE pos_sync_record (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  entity_name VARCHAR(255),
  accnt VARCHAR(255),
  res_accnt VARCHAR(255),
  type VARCHAR(255),
  is_sync VARCHAR(255),
  is_halt VARCHAR(255),
  code VARCHAR(255),
  descript VARCHAR(255),
  upload_refused VARCHAR(255)
);

CREATE TABLE upstream_pos_res (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  accnt VARCHAR(255),
  res_name VARCHAR(255),
  phone VARCHAR(255),
  pccode VARCHAR(255),
  shift VARCHAR(255),
  sta VARCHAR(255),
  tableno VARCHAR(255),
  gsts VARCHAR(255)
);

CREATE TABLE upstream_mrt_report (
  id INTEGER PRIMARY KEY,
  hotel_group_id INTEGER,
  hotel_id INTEGER,
  code VARCHAR(255),
  report_string VARCHAR(255)
);

CREATE TABLE pos_plu_photo (
  id INTEGER PRIMARY KEY,
  plu_code VARCHAR(255),
  file_name VARCHAR(255)
);

CREATE TABLE pos_photo_zip (
  id INTEGER PRIMARY KEY,
  photos INTEGER
);
